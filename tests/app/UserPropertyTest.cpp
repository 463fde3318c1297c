// The user's state: fresh-install defaults, stored values that survive (and damaged ones that fall back), the
// sound switch with its side effects, the in-memory rules, the sign-out clearing and the Chips record.
#include "app/core/UserProperty.h"
#include "AppFixture.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AppPlatform.h"
#include "app/core/BroadcastManager.h"
#include "app/core/Chips.h"
#include "app/core/PageData.h"
#include "app/core/PlayerPrefs.h"
#include "app/nav/ZENTGameState.h"
#include "engine/platform/Audio.h"
#include "platform/storage/FilePreferences.h"
#include <filesystem>

namespace hv {
namespace {

// Remembers just the pause flag and the listener volume, the two things the sound switch changes.
// It starts unpaused at full volume, so a change to either shows.
class FakeAudio final : public IAudio {
public:
    bool paused = false;
    float volume = 1;
    bool HasDevice() const override { return false; }
    ClipId LoadClip(const std::string&) override { return 0; }
    void UnloadClip(ClipId) override {}
    double ClipSeconds(ClipId) const override { return 0; }
    VoiceId PlayOneShot(ClipId, float, float) override { return 0; }
    bool IsPlaying(VoiceId) const override { return false; }
    void StopVoice(VoiceId) override {}
    void PlayMusic(ClipId, float, bool) override {}
    void StopMusic() override {}
    bool IsMusicPlaying() const override { return false; }
    void StopAll() override {}
    void SetPaused(bool p) override { paused = p; }
    bool IsPaused() const override { return paused; }
    void SetListenerVolume(float v) override { volume = v; }
    float ListenerVolume() const override { return volume; }
};

class SoundListener : public Component, public IBroadcastListner {
public:
    std::vector<bool> heard;
    // A broadcast without arguments is not recorded. If arguments come but the first is not a
    // flag, it counts as true, so a false in the list can only have been sent as one.
    void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
        if (datas) heard.push_back(datas->At<bool>(0).value_or(true));
    }
};

using UserPropertyTest = test::AppTest;

// Each property is a pair of overloads: without an argument it reads, with one it writes. Nothing
// has been written here, so every answer is a fallback. Some of these are text, such as "?" for
// the level and "false" for the first spin, and the user id has no value at all.
TEST_F(UserPropertyTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(UserProperty::IsSoundEnable());
    EXPECT_TRUE(UserProperty::IsTOSRequiered());
    EXPECT_TRUE(UserProperty::IsPlayerNameEnable());
    EXPECT_EQ(UserProperty::MigrateUserLevel(), "?");
    EXPECT_EQ(UserProperty::FBlogFirstSpin(), "false");
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::NONE);
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::NORMAL);
    EXPECT_EQ(UserProperty::CurUserPlayMode(), UserPlayMode::SOC);
    EXPECT_FALSE(UserProperty::UserId());
    EXPECT_FALSE(UserProperty::IsShowLineBusting());
    EXPECT_FALSE(UserProperty::UserDisplayName);
    EXPECT_TRUE(UserProperty::EnableBRIXLobby);
    EXPECT_EQ(UserProperty::AvailableModeCount(), 0);
}

TEST_F(UserPropertyTest, StoredValuesSurviveARestartAndDamagedOnesFallBack) {
    auto file = std::filesystem::path(::testing::TempDir()) / "user-property-prefs";
    // A file left in the temporary directory by an earlier run would otherwise supply values.
    std::filesystem::remove(file);
    {
        FilePreferences prefs(file);
        AppPlatform::SetPreferences(&prefs);
        UserProperty::IsTOSRequiered(false);
        UserProperty::LastPlayedGame(ApplicationConfig::Mode::SLOTS);
        // Runs while the store is still alive. The setters must have saved by themselves, as
        // nothing in this block asks for a save.
        ProcessStatics::ResetAll(); // the process ends without any further save
    }
    // A new store on the same path knows only what reached the file, so the two values below prove
    // the round trip.
    FilePreferences reopened(file);
    AppPlatform::SetPreferences(&reopened);
    EXPECT_FALSE(UserProperty::IsTOSRequiered());
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::SLOTS);
    UserProperty::IsTOSRequiered(true);
    EXPECT_TRUE(UserProperty::IsTOSRequiered());

    PlayerPrefs::SetString("LastPlayedGame", "slots");
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::SLOTS); // any letter case
    // Each text is one its getter cannot read: an unknown mode name, an empty state, and two flags
    // that are neither true nor false. The getter then answers with the fresh-install default, so
    // "loud" leaves the sound on and "1" does not count as true.
    const std::pair<const char*, const char*> damaged[] = {
        {"LastPlayedGame", "roulette"}, {"OTPVIEW", ""}, {"ISSOUND", "loud"}, {"BRIXFeatureGame", "1"}};
    for (auto [key, text] : damaged)
        PlayerPrefs::SetString(key, text);
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::NONE);
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::NORMAL);
    EXPECT_TRUE(UserProperty::IsSoundEnable());
    EXPECT_FALSE(UserProperty::IsBRIXFeatureShown());
    // The integer 0 is not converted to false; a value of the wrong kind gives the default, which
    // is on.
    PlayerPrefs::SetInt("ISSOUND", 0); // another kind of value than a flag
    EXPECT_TRUE(UserProperty::IsSoundEnable());
    // The store is a local variable, so the platform must let go of it before the test returns.
    AppPlatform::SetPreferences(nullptr);
}

TEST_F(UserPropertyTest, WritesInsideABatchAreSavedOnceWhenTheOutermostBatchEnds) {
    auto file = std::filesystem::path(::testing::TempDir()) / "user-property-batch";
    std::filesystem::remove(file);
    FilePreferences prefs(file);
    AppPlatform::SetPreferences(&prefs);
    // Flushing first waits for saves already handed over, and a second store then reads the file
    // independently of the first one's memory. A key that was never saved reads "absent".
    auto onDisk = [&](std::string_view key) {
        prefs.Flush(); // the file is written on the preferences' own thread
        return FilePreferences(file).GetText(key, "absent");
    };
    PlayerPrefs::SetString("ZONE", "before");
    {
        PlayerPrefs::Batch outer;
        PlayerPrefs::SetString("ZONE", "casino");
        {
            // Closing the inner batch saves nothing while the outer one is open. Both writes stay
            // in memory, so the file still has the old ZONE and no IP.
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetString("IP", "10.0.0.1");
        }
        EXPECT_EQ(PlayerPrefs::GetString("IP"), "10.0.0.1"); // read from memory at once
        EXPECT_EQ(onDisk("ZONE"), "before") << "saved before the outermost batch ended";
        EXPECT_EQ(onDisk("IP"), "absent");
    }
    EXPECT_EQ(onDisk("ZONE"), "casino");
    EXPECT_EQ(onDisk("IP"), "10.0.0.1");
    PlayerPrefs::SetString("ZONE", "after"); // saved at once again
    EXPECT_EQ(onDisk("ZONE"), "after");
    AppPlatform::SetPreferences(nullptr);
}

// Off means paused with volume 0, on means running with volume 1. The second switch to off changes
// nothing but is still broadcast, which gives false, false, true for three calls.
TEST_F(UserPropertyTest, TheSoundSwitchPausesSetsTheVolumeAndBroadcastsEveryTime) {
    FakeAudio audio;
    AppPlatform::SetAudio(&audio);
    auto listener = W().Create("sound")->Add<SoundListener>();
    BroadcastManager::AddListener(BroadcastKeys::SoundPropertyUpdate, listener);

    UserProperty::IsSoundEnable(false);
    UserProperty::IsSoundEnable(false);
    EXPECT_TRUE(audio.paused);
    EXPECT_EQ(audio.volume, 0.f);
    EXPECT_FALSE(UserProperty::IsSoundEnable());
    UserProperty::IsSoundEnable(true);
    EXPECT_FALSE(audio.paused);
    EXPECT_EQ(audio.volume, 1.f);
    EXPECT_EQ(listener->heard, (std::vector<bool>{false, false, true}));
}

TEST_F(UserPropertyTest, InMemoryRules) {
    // Unlike the last played game, this text is matched with its letter case: "fan" gives the
    // default, and only "FAN" selects that mode.
    PlayerPrefs::SetString("USER_PLAY_MODE", "fan");
    EXPECT_EQ(UserProperty::CurUserPlayMode(), UserPlayMode::SOC); // exact comparison
    PlayerPrefs::SetString("USER_PLAY_MODE", "FAN");
    EXPECT_EQ(UserProperty::CurUserPlayMode(), UserPlayMode::FAN);

    // The setter writes the text "True" to the preferences, but the getter goes on answering false
    // in the same run.
    UserProperty::IsClickTrackingEnabled(true);
    EXPECT_FALSE(UserProperty::IsClickTrackingEnabled());
    EXPECT_EQ(PlayerPrefs::GetString("clickTracking"), "True");

    // The sport name is stored in upper case. An empty name is valid and replaces the one before
    // it.
    UserProperty::SetChannelInfo("Soccer", "");
    EXPECT_EQ(UserProperty::CurrentSportName(), "SOCCER");
    EXPECT_EQ(UserProperty::CurrentLeagueName(), "");
    UserProperty::CurrentSportName("");
    EXPECT_EQ(UserProperty::CurrentSportName(), "");

    // The balance is kept as text and parsed on reading. The thousands comma is dropped, so
    // "1,250.75" becomes 125075 with two decimals, and text that is no number reads as zero.
    UserProperty::ChipBalance = "1,250.75";
    EXPECT_EQ(UserProperty::ChipBalanceDecimal(), Decimal::FromParts(125075, 2));
    UserProperty::ChipBalance = "lots";
    EXPECT_TRUE(UserProperty::ChipBalanceDecimal().IsZero());
    // Writing a decimal keeps its scale: 500 with one decimal place is stored as "50.0", not "50".
    UserProperty::ChipBalanceDecimal(Decimal::FromParts(500, 1));
    EXPECT_EQ(UserProperty::ChipBalance, "50.0");

    UserProperty::CHOOSEN_LANGUAGE("it");
    EXPECT_EQ(UserProperty::CHOOSEN_LANGUAGE(), "it");
    // This second write has no effect: the earlier choice stays, with no switch to a default.
    UserProperty::CHOOSEN_LANGUAGE("fr");
    EXPECT_EQ(UserProperty::CHOOSEN_LANGUAGE(), "it");
}

// Fills both kinds of state, then leaves for sign-in. What belongs to the session is reset; the
// user id, external id, picture and last game must still be there afterwards.
TEST_F(UserPropertyTest, LeavingForTheSignInScreensKeepsTheStoredIdentity) {
    UserProperty::SetUserProperty("player7", "ext-1");
    UserProperty::AvatharUrl("https://img.example/7.png");
    UserProperty::LastPlayedGame(ApplicationConfig::Mode::SLOTS);
    UserProperty::IsShowLineBusting(true);
    UserProperty::ChipBalance = "900";
    UserProperty::LoyaltyChipBalance = 12;
    UserProperty::UserDisplayName = "Seven";
    UserProperty::LobbyType = "VIP";
    UserProperty::IsVIPuser = true;
    UserProperty::mSocialCount = 4; // another screen's name for SocialCount
    // The test keeps its own reference to the badge map, so it can tell that the shared map is
    // emptied in place before the property lets go of it.
    auto badges = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"inbox", 3}});
    UserProperty::NotificationBubbleCountList = badges;

    UserProperty::ClearUserPropertyWhenSwitchToLogin();
    EXPECT_TRUE(badges->empty()); // a holder of the old list sees it emptied
    EXPECT_FALSE(UserProperty::NotificationBubbleCountList);
    EXPECT_FALSE(UserProperty::IsShowLineBusting());
    EXPECT_EQ(UserProperty::ChipBalance, "");
    EXPECT_EQ(UserProperty::LoyaltyChipBalance, 0);
    // The display name ends up as an empty string, not as no value; the lobby type on the next
    // line loses its value altogether.
    EXPECT_EQ(UserProperty::UserDisplayName, std::optional<std::string>(""));
    EXPECT_FALSE(UserProperty::LobbyType);
    EXPECT_FALSE(UserProperty::IsVIPuser);
    EXPECT_EQ(UserProperty::SocialCount, 0);
    EXPECT_EQ(UserProperty::UserId(), "player7");
    EXPECT_EQ(UserProperty::UDID_EXTERNAL(), "ext-1");
    EXPECT_EQ(UserProperty::AvatharUrl(), "https://img.example/7.png");
    EXPECT_EQ(UserProperty::LastPlayedGame(), ApplicationConfig::Mode::SLOTS);
}

// The views are compared by address, so the property must return the state's own view object and
// not a copy. The session is asked at each call: the answer changes as soon as the hook reports
// one.
TEST_F(UserPropertyTest, TheDefaultViewFollowsTheSession) {
    EXPECT_EQ(UserProperty::DEFAULT_VIEW(), &ZENTGameState::Login().WelcomScreen);
    AppNeighbours::Get().isSessionActive = [] { return true; };
    EXPECT_EQ(UserProperty::DEFAULT_VIEW(), &ZENTGameState::SlotLobby().SlotLobbyView);
}

TEST_F(UserPropertyTest, ChipsParse) {
    EXPECT_FALSE(Chips::Parse(""));
    EXPECT_FALSE(Chips::Parse("{}"));
    EXPECT_FALSE(Chips::Parse("not json"));
    // An object with other fields still gives a record, and only its balance is missing. Empty
    // text, an empty object and invalid JSON give no record.
    auto noBalance = Chips::Parse(R"({"bonus":"5"})");
    ASSERT_TRUE(noBalance);
    EXPECT_FALSE(noBalance->Balance());
    // A balance sent as a JSON number comes back as text.
    auto chips = Chips::Parse(R"({"balance":12500})");
    ASSERT_TRUE(chips);
    EXPECT_EQ(chips->Balance(), "12500");

    // The total arrives as a quoted number and the indexes as plain ones; both forms are read as
    // integers. An array is refused even though it is valid JSON.
    auto page = PageData::JsonToPageData(R"({"total":"40","fromIndx":10,"toIndx":19})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->TotalItems, 40);
    EXPECT_EQ(page->ToIndex, 19);
    EXPECT_FALSE(PageData::JsonToPageData(""));
    EXPECT_FALSE(PageData::JsonToPageData("[1]"));
}

} // namespace
} // namespace hv
