#include "platform/audio/SdlAudio.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/storage/TempFolder.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace hv {
namespace {

using namespace std::chrono_literals;

/// A mono 16-bit tone as a WAV file.
std::string ToneWav(double seconds, int rate = 22050) {
    auto frames = static_cast<uint32_t>(seconds * rate);
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v);
        out += static_cast<char>(v >> 8);
    };
    out += "RIFF";
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    for (uint32_t f = 0; f < frames; ++f)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(f * 0.05))));
    return out;
}

/// Waits until `done` holds; false after `limit`.
template <class Done> bool WaitFor(Done done, std::chrono::milliseconds limit = 5s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); } // a device that plays in real time, silently

    std::string Clip(const char* name, double seconds) {
        auto path = mFolder / name;
        test::TempFolder::Write(path, ToneWav(seconds));
        return path.string();
    }
    test::TempFolder mFolder;
};

TEST_F(SdlAudioTest, ClipsLoadWithTheirLengthAndBadFilesGiveNone) {
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
    ClipId clip = audio.LoadClip(Clip("tone.wav", 0.5));
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.5, 0.01);
    test::TempFolder::Write(mFolder / "junk.wav", "RIFF but not really");
    EXPECT_EQ(audio.LoadClip((mFolder / "junk.wav").string()), 0u);
    EXPECT_EQ(audio.LoadClip((mFolder / "missing.wav").string()), 0u);
    EXPECT_EQ(audio.PlayOneShot(0), 0u);
    audio.UnloadClip(clip);
    EXPECT_EQ(audio.ClipSeconds(clip), 0);
}

TEST_F(SdlAudioTest, OneShotsOverlapAndPitchChangesTheirLength) {
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
    ClipId clip = audio.LoadClip(Clip("tone.wav", 0.4));
    VoiceId normal = audio.PlayOneShot(clip, 5.0f); // volume above 1 is clamped, not refused
    VoiceId fast = audio.PlayOneShot(clip, 0.5f, 2.0f);
    ASSERT_NE(normal, 0u);
    ASSERT_NE(fast, 0u);
    EXPECT_NE(normal, fast);
    EXPECT_TRUE(audio.IsPlaying(normal));
    EXPECT_TRUE(audio.IsPlaying(fast));
    ASSERT_TRUE(WaitFor([&] { return !audio.IsPlaying(fast); }));
    EXPECT_TRUE(audio.IsPlaying(normal)) << "twice the pitch ends in half the time";
    ASSERT_TRUE(WaitFor([&] { return !audio.IsPlaying(normal); }));

    VoiceId stopped = audio.PlayOneShot(clip);
    audio.StopVoice(stopped);
    EXPECT_FALSE(audio.IsPlaying(stopped));
}

TEST_F(SdlAudioTest, EveryVoiceBusyTheOldestGivesWay) {
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
    ClipId clip = audio.LoadClip(Clip("long.wav", 3));
    std::vector<VoiceId> voices;
    voices.reserve(SdlAudio::kVoices + 3);
    for (int i = 0; i < SdlAudio::kVoices + 3; ++i)
        voices.push_back(audio.PlayOneShot(clip));
    for (VoiceId v : voices)
        EXPECT_NE(v, 0u);
    EXPECT_FALSE(audio.IsPlaying(voices.front()));
    EXPECT_TRUE(audio.IsPlaying(voices.back()));
}

TEST_F(SdlAudioTest, PauseHoldsEverythingAndMusicLoops) {
    SdlAudio audio;
    ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
    ClipId clip = audio.LoadClip(Clip("tone.wav", 0.15));
    audio.PlayMusic(clip, 0.8f);
    VoiceId shot = audio.PlayOneShot(clip);
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(audio.IsMusicPlaying()) << "music loops past its length";
    EXPECT_FALSE(audio.IsPlaying(shot));

    shot = audio.PlayOneShot(clip);
    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
    VoiceId startedPaused = audio.PlayOneShot(clip);
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(audio.IsPlaying(shot)) << "a paused voice does not run out";
    EXPECT_TRUE(audio.IsPlaying(startedPaused));
    audio.SetPaused(false);
    EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(shot) && !audio.IsPlaying(startedPaused); }));

    audio.SetListenerVolume(2);
    EXPECT_EQ(audio.ListenerVolume(), 1);
    audio.StopAll();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PlayMusic(clip, 1, false);
    EXPECT_TRUE(WaitFor([&] { return !audio.IsMusicPlaying(); }));
}

// The device opens on a thread of its own: what is asked before it is open is not lost.
TEST_F(SdlAudioTest, WhatIsAskedWhileTheDeviceOpensHoldsOnceItIsOpen) {
    SdlAudio audio;
    audio.SetListenerVolume(0.5f);
    audio.SetPaused(true);
    ClipId clip = audio.LoadClip(Clip("tone.wav", 0.15));
    ASSERT_TRUE(audio.Opened()) << "a clip is loaded into the open device";
    ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
    EXPECT_NEAR(audio.ClipSeconds(clip), 0.15, 0.01);
    EXPECT_EQ(MixerLibrary::Get().Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
    VoiceId shot = audio.PlayOneShot(clip);
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(audio.IsPlaying(shot)) << "the pause asked for before the device opened holds it";
    audio.SetPaused(false);
    EXPECT_TRUE(WaitFor([&] { return !audio.IsPlaying(shot); }));
}

TEST_F(SdlAudioTest, ClosingWhileTheDeviceOpensNeitherHangsNorCrashes) {
    // Where there is no sound card, the real driver starts and then fails to open a device, and its shutdown may
    // wait for the driver's device watcher.
    for (const char* driver : {"dummy", "none", "alsa", "dummy"}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        {
            SdlAudio closedAtOnce;
        }
        {
            SdlAudio closedAfterAsking;
            closedAfterAsking.SetPaused(true);
            closedAfterAsking.SetListenerVolume(0.2f);
            closedAfterAsking.StopAll();
            EXPECT_FALSE(closedAfterAsking.IsMusicPlaying());
        }
    }
    SdlAudio reopened; // the subsystem left behind by the others starts again
    EXPECT_TRUE(reopened.HasDevice()) << reopened.DeviceProblem();
}

TEST_F(SdlAudioTest, ASubsystemThatFoundNoDeviceIsShutDownByItsOwnerAlone) {
    // The subsystem starts, and then the device cannot be opened (its file cannot be made). SDL's shutdown calls
    // guard nothing against the drawing that goes on beside them: once the opening has told its result, it makes
    // none, and the subsystem it started stays up until the player is destroyed.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (mFolder / "no-such-folder" / "out.raw").c_str(), 1);
    {
        SdlAudio audio;
        ASSERT_FALSE(audio.HasDevice());
        EXPECT_NE(audio.DeviceProblem().find("no audio device"), std::string::npos) << audio.DeviceProblem();
        // Time for a shutdown made by the opening's thread to show.
        EXPECT_FALSE(WaitFor([] { return SDL_WasInit(SDL_INIT_AUDIO) == 0; }, 300ms));
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ::unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsASilentNoOp) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    SdlAudio audio;
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_NE(audio.DeviceProblem(), "");
    ClipId clip = audio.LoadClip(Clip("tone.wav", 0.2));
    EXPECT_NE(clip, 0u);
    EXPECT_EQ(audio.ClipSeconds(clip), 0);
    EXPECT_EQ(audio.LoadClip((mFolder / "missing.wav").string()), 0u);
    EXPECT_EQ(audio.PlayOneShot(clip, 1, 1.5f), 0u);
    audio.PlayMusic(clip);
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
    audio.SetListenerVolume(0.5f);
    EXPECT_EQ(audio.ListenerVolume(), 0.5f);
    audio.StopAll();
    audio.UnloadClip(clip);
}

} // namespace
} // namespace hv
