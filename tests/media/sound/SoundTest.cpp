// Keyed sounds, the music playlist and its fades, the loop handler, the simple player and the sound switch, on a
// sound service that records what it was asked to play.
#include "app/core/AppPlatform.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "media/AudioFixture.h"
#include "media/sound/PlayerVolumeControl.h"
#include "media/sound/SoundManager.h"
#include "media/sound/ZentSoundHandler.h"
#include "media/sound/ZentSoundLoopHandler.h"
#include "media/sound/ZentSoundManager.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

class SoundTest : public AudioTest {
protected:
    void TearDown() override {
        // The override is static and would otherwise carry this test's playlist into the next one.
        ZentSoundConfig::Override(nullptr);
        AudioTest::TearDown();
    }
    /// A configuration of the shipped clips with this playlist ("key" or "key*" for a loop entry).
    void UsePlaylist(const std::vector<std::string>& entries) {
        auto config = std::make_shared<ZentSoundConfig>();
        // These four keys are the only ones a test can play by name. Key and clip names differ, so
        // "Intro" in a playlist shows up as "popup_in" in what the service recorded.
        for (auto [key, clip, volume] : {std::tuple{"Click", "click", 0.7f},
                                         {"Coin", "coin_win", 0.4f},
                                         {"Intro", "popup_in", 1.f},
                                         {"Music", "lobby_music", 0.5f}})
            config->_SoundItems.push_back({key, AudioClips::Find(clip), volume});
        for (auto& e : entries)
            config->_BackgroundSoundItems.push_back(ParseSoundList(e).at(0));
        ZentSoundConfig::Override(config);
    }
    // Turns seconds into frames at 60 a second. The extra frame makes up for the cast rounding
    // down: 3.5 seconds become 210 + 1 = 211 frames.
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }
    /// An object with a player-volume control, made from a template as screens make it.
    Ref<Object> VolumeControl(float volume) {
        auto node = Assets::ParseText(
            fmt::format(R"(<Object name="game"><PlayerVolumeControl PlayerVolume="{}"/></Object>)", volume),
            "test.xml");
        return E().GetAssets().Instantiate(*node, nullptr);
    }
};

TEST_F(SoundTest, TheShippedConfigurationNamesClipsThatExist) {
    auto config = ZentSoundConfig::Current();
    ASSERT_TRUE(config) << "the app mode's dependencies name the sound configuration";
    ASSERT_FALSE(config->_SoundItems.empty());
    for (auto& item : config->_SoundItems)
        EXPECT_TRUE(item._AudioClip) << item._Key;
    EXPECT_FALSE(config->_BackgroundSoundItems.empty());
}

TEST_F(SoundTest, KeyedOneShotsOverlapAtTheirVolumeOrTheOverride) {
    UsePlaylist({});
    auto manager = ZentSoundManager::Instance();
    manager->PlaySound("Click");
    manager->PlaySound("Click");
    manager->PlaySound("Coin");
    manager->PlaySound("Unknown");
    manager->PlaySound("");
    EXPECT_EQ(audio.Playing("click"), 2u) << "one-shots overlap";
    // Two clicks and one coin make three voices; the unknown key and the empty key add none. The
    // coin came third, so it is at index 2.
    EXPECT_EQ(audio.voices.size(), 3u);
    EXPECT_FLOAT_EQ(audio.voices[2].volume, 0.4f);

    // The override lasts as long as this object: Coin plays at 0.9 while it exists and at its
    // configured 0.4 once it is destroyed.
    auto holder = VolumeControl(0.9f);
    manager->PlaySound("Coin");
    EXPECT_FLOAT_EQ(audio.voices.back().volume, 0.9f) << "the player's volume wins while it is set";
    DestroyNow(holder);
    manager->PlaySound("Coin");
    EXPECT_FLOAT_EQ(audio.voices.back().volume, 0.4f);

    UserProperty::IsSoundEnable(false);
    manager->PlaySound("Click");
    EXPECT_FALSE(manager->GetAudioClip("Click"));
    // Three voices from the first part and two coins from the second make five, so the click after
    // the switch added nothing.
    EXPECT_EQ(audio.voices.size(), 5u) << "nothing while sound is off";
}

TEST_F(SoundTest, APlaylistPlaysEachEntryOnceThenLoopEntriesUntilStopped) {
    UsePlaylist({"Intro", "Music*"});
    auto manager = ZentSoundManager::Instance();
    manager->PlayBackgroundSound();
    Seconds(3.5);
    auto started = audio.MusicStarted();
    // "popup_in" may appear only once, so at least two of these starts are the loop entry coming
    // round.
    ASSERT_GE(started.size(), 3u);
    EXPECT_EQ(started[0], "popup_in");
    EXPECT_EQ(std::count(started.begin(), started.end(), "popup_in"), 1);
    EXPECT_EQ(started.back(), "lobby_music");
    EXPECT_TRUE(manager->IsBackgroundSoundPlaying);
    EXPECT_FLOAT_EQ(audio.musicVolume, 1.f) << "faded in";

    manager->StopBackgroundSound(false);
    // The music fades out after the call, so the checks wait for the fade to end.
    Seconds(1.5);
    EXPECT_FALSE(manager->IsBackgroundSoundPlaying);
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SoundTest, APlaylistWithoutLoopEntriesFadesOutAndStaysWanted) {
    UsePlaylist({"Intro", "Click"});
    auto manager = ZentSoundManager::Instance();
    manager->PlayBackgroundSound();
    Seconds(2.5);
    EXPECT_EQ(audio.MusicStarted(), (std::vector<std::string>{"popup_in", "click"}));
    // The two flags mean different things: IsBackgroundSoundPlaying says a playlist is running,
    // IsBackgroundSoundEnabled says music is wanted. Running off the end of the list clears only
    // the first.
    EXPECT_FALSE(manager->IsBackgroundSoundPlaying);
    EXPECT_TRUE(manager->IsBackgroundSoundEnabled);
}

TEST_F(SoundTest, SoundOffStopsMusicAndOnRestartsItFromTheFirstEntry) {
    UsePlaylist({"Intro", "Music*"});
    auto manager = ZentSoundManager::Instance();
    UserProperty::IsSoundEnable(false);
    // Asking for music while sound is off still marks it as wanted. That mark is why switching
    // sound on below starts the list without a second call.
    manager->PlayBackgroundSound();
    Frames(2);
    EXPECT_FALSE(manager->IsBackgroundSoundPlaying) << "the playlist ends after a frame";
    EXPECT_TRUE(manager->IsBackgroundSoundEnabled);
    EXPECT_TRUE(audio.MusicStarted().empty());

    UserProperty::IsSoundEnable(true);
    Seconds(0.1);
    EXPECT_EQ(audio.MusicStarted(), (std::vector<std::string>{"popup_in"}));
    UserProperty::IsSoundEnable(false);
    // No frame runs between the switch and this check, so the switch has to cut the music itself
    // and cannot leave it to a fade.
    EXPECT_FALSE(audio.IsMusicPlaying()) << "stopped at once";
    UserProperty::IsSoundEnable(true);
    Seconds(0.1);
    // The second start is "popup_in" again: the list begins anew and does not go on from where it
    // was cut.
    EXPECT_EQ(audio.MusicStarted(), (std::vector<std::string>{"popup_in", "popup_in"}));
}

TEST_F(SoundTest, AChangeOfAppModeRestartsTheMusicFromTheNewPlaylist) {
    UsePlaylist({"Music*"});
    auto manager = ZentSoundManager::Instance();
    manager->PlayBackgroundSound();
    Seconds(0.5);
    UsePlaylist({"Intro", "Music*"}); // the new mode's configuration
    // The new configuration must be in place before this call, because the restarted music takes
    // its playlist from it.
    ZentSoundManager::ReloadConfig();
    Seconds(0.1);
    auto started = audio.MusicStarted();
    EXPECT_EQ(started, (std::vector<std::string>{"lobby_music", "popup_in"}));
    EXPECT_TRUE(manager->IsBackgroundSoundPlaying);
}

TEST_F(SoundTest, PlayingWhileFadingOutOnlyMarksTheMusicWanted) {
    UsePlaylist({"Music*"});
    auto manager = ZentSoundManager::Instance();
    manager->PlayBackgroundSound();
    Seconds(1.2);
    manager->StopBackgroundSound(false);
    // Three frames are 0.05 seconds, which puts the next call in the middle of the fade-out.
    Frames(3);
    // This sets the wanted flag but does not cancel the fade, so the flag is true while the music
    // still goes silent.
    manager->PlayBackgroundSound();
    EXPECT_TRUE(manager->IsBackgroundSoundEnabled);
    Seconds(1.5);
    EXPECT_FALSE(audio.IsMusicPlaying()) << "the fade-out still ends the music";
}

TEST_F(SoundTest, TheLoopHandlerPlaysItsSequenceAtItsVolume) {
    UsePlaylist({});
    auto object = W().Create("countdown");
    // The object stays off until the list, the volume and PlayOnAwake are set, so the handler
    // finds all three ready when it comes on.
    object->SetActive(false);
    auto handler = object->Add<ZentSoundLoopHandler>();
    handler->audioPropertyList = ParseSoundList("Intro;Click*");
    handler->ClipVolume = 0.6f;
    handler->PlayOnAwake = true;
    object->SetActive(true);
    Seconds(1.2);
    ASSERT_GE(audio.voices.size(), 3u);
    EXPECT_EQ(audio.voices[0].clip, "popup_in");
    EXPECT_EQ(audio.voices[1].clip, "click");
    EXPECT_EQ(audio.voices.back().clip, "click") << "the loop entry repeats";
    // The handler's 0.6 replaces the configured volumes, 1 for Intro and 0.7 for Click.
    for (auto& v : audio.voices)
        EXPECT_FLOAT_EQ(v.volume, 0.6f);

    // The returned reference is dropped, but the object stays in the world, so voices started from
    // now on take its 0.25 over the handler's 0.6.
    VolumeControl(0.25f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(audio.voices.back().volume, 0.25f);

    handler->StopSound();
    // Counted right after the stop, so one loop entry started during the next second would show.
    auto count = audio.voices.size();
    Seconds(1);
    EXPECT_EQ(audio.voices.size(), count);
    EXPECT_FALSE(handler->Source());
}

TEST_F(SoundTest, ALoopHandlerOfClipLessEntriesNeverSpins) {
    UsePlaylist({});
    auto handler = W().Create("ticks")->Add<ZentSoundLoopHandler>();
    // Neither key is configured, so there is no clip length to wait for, and both entries loop.
    // The handler has to give up a frame by itself on each pass.
    handler->audioPropertyList = ParseSoundList("Missing*;AlsoMissing*");
    handler->PlaySound();
    Frames(30); // would hang if a pass did not wait
    EXPECT_TRUE(audio.voices.empty());
}

TEST_F(SoundTest, ASoundHandlerHooksTheButtonAndNotTheToggle) {
    UsePlaylist({});
    auto object = W().Create("control");
    auto button = object->Add<Button>();
    auto toggle = object->Add<Toggle>();
    auto handler = object->Add<ZentSoundHandler>();
    handler->_onClick = "Click";
    // The handler needs a frame to attach itself to the button before the click is sent.
    Frames(1);
    button->onClick.Invoke();
    toggle->SetIsOn(true);
    // The one voice belongs to the button. The toggle sits on the same object and did change, yet
    // adds no sound.
    EXPECT_EQ(audio.voices.size(), 1u);
}

TEST_F(SoundTest, TheSimplePlayerCutsOrOverlapsEffects) {
    auto player = SoundManager::instance();
    auto click = AudioClips::Find("click");
    ASSERT_TRUE(click);
    player->PlaySingle(click, true);
    player->PlaySingle(click, true);
    EXPECT_EQ(audio.Playing("click"), 2u);
    // With true an effect joins those already playing; with false it stops them first, so the
    // count falls from 2 to 1 and does not rise to 3.
    player->PlaySingle(click, false);
    EXPECT_EQ(audio.Playing("click"), 1u) << "the effect that played was cut";

    player->musicSource.SetVolume(0.2f);
    player->PlayBackground(AudioClips::Find("lobby_music"), true);
    player->FadeOutAudio(AudioTypes::Music);
    Seconds(2);
    EXPECT_FLOAT_EQ(player->musicSource.Volume(), 0.f);
    // Unlike the fade-out above, which is given two seconds to reach 0, this volume is checked
    // with no frame in between, so it has to be set at once.
    player->FadeAudioRange(AudioTypes::Music, 0.5f);
    EXPECT_FLOAT_EQ(player->musicSource.Volume(), 0.5f);
}

TEST_F(SoundTest, ClipsFoundThroughOneSoundServiceAreLoadedAgainThroughTheNext) {
    AppPlatform::SetAudio(nullptr);
    auto silent = AudioClips::Find("click");
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->id, 0u) << "without a service a clip has its name and nothing to play";

    FakeAudio next;
    AppPlatform::SetAudio(&next);
    // The clip found earlier has id 0 and nothing to play, so a voice on `next` proves that the
    // name was looked up again through the new service.
    SoundManager::instance()->PlaySingle(AudioClips::Find("click"), false);
    auto loaded = AudioClips::Find("click");
    AppPlatform::SetAudio(&audio); // before any check: `next` ends with this test
    EXPECT_EQ(next.Playing("click"), 1u);
    EXPECT_NE(AudioClips::Find("click"), loaded) << "the fixture's service has ids of its own";
}

TEST_F(SoundTest, NoSoundServiceIsNoError) {
    AppPlatform::SetAudio(nullptr);
    // Clips already found through the fixture's service are dropped, so the playlist below is
    // built from clips found with no service present.
    AudioClips::Clear();
    UsePlaylist({"Intro", "Music*"});
    auto manager = ZentSoundManager::Instance();
    manager->PlaySound("Click");
    manager->PlayBackgroundSound();
    SoundManager::instance()->PlaySingle(AudioClips::Find("click"), false);
    Seconds(1);
    // The playlist keeps its own state, so it counts as playing although nothing can be heard.
    EXPECT_TRUE(manager->IsBackgroundSoundPlaying);
}

} // namespace
} // namespace hv::test
