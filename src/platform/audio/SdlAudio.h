#pragma once
// IAudio on SDL2_mixer (see Audio.h for the contract). Channel 0 is kept for music; the others are one-shot voices.
// When the audio subsystem or the device cannot be opened, it runs silent: the state is kept, nothing is played.
//
// Opening the device can take a tenth of a second (longer where there is no sound card and the sound system gives
// up), so it is opened on a thread of its own, with the mixing library, while the window and the first scene open:
//  - Until the opening has ended, the calls keep the state (pause, listener volume) and play nothing: no clip can
//    be playing, since loading the first clip waits for the opening. A clip loaded and played at once is heard.
//  - HasDevice() and DeviceProblem() wait for the opening; Opened() says, without waiting, whether it has ended.
//  - The destructor waits for an opening still under way, then closes the device and shuts the subsystem down.
//  - The thread starts SDL's audio subsystem and opens the device, and makes no other call of SDL's start-up or
//    shutdown. Those calls are not made to run beside each other, nor beside changes of SDL's hints: make this after
//    the window's video is started and its hints are set, and the video's shutdown after this is destroyed. The
//    subsystem is shut down by the destructor, on the owner's thread, even when it found no device: the opening
//    tells its result the moment it has one, and the owner's thread is drawing by then.
#include "engine/platform/Audio.h"

#include <map>
#include <memory>
#include <vector>

namespace hv {

struct MixerLibrary;

class SdlAudio final : public IAudio {
public:
    static constexpr int kVoices = 32;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const override;
    /// Why there is no device, for the log; empty when there is one.
    const std::string& DeviceProblem() const;
    /// True once the device is open or known to be missing; never waits.
    bool Opened();

    ClipId LoadClip(const std::string& path) override;
    void UnloadClip(ClipId clip) override;
    double ClipSeconds(ClipId clip) const override;

    VoiceId PlayOneShot(ClipId clip, float volume = 1, float pitch = 1) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopVoice(VoiceId voice) override;

    void PlayMusic(ClipId clip, float volume = 1, bool loop = true) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override;

    void StopAll() override;
    void SetPaused(bool paused) override;
    bool IsPaused() const override { return mPaused; }
    void SetListenerVolume(float volume) override;
    float ListenerVolume() const override { return mListenerVolume; }

    struct Clip;
    class Opening;

private:
    /// Takes what the opening found once it has ended, waiting for it with `wait`; true when it has.
    bool Settle(bool wait);
    int ChannelOf(VoiceId voice) const;
    int OldestOneShot() const;
    void HaltClipChannels(const Clip& clip);

    std::unique_ptr<Opening> mOpening;
    bool mSettled = false;
    bool mStarted = false;              // the opening started SDL's audio subsystem, which is this one's to shut down
    const MixerLibrary* mMix = nullptr; // set once the device is open: null while opening and when silent
    int mFrequency = 0, mChannels = 0;
    uint16_t mFormat = 0;
    bool mPaused = false;
    float mListenerVolume = 1;
    ClipId mNextClip = 1;
    VoiceId mNextVoice = 1;
    std::map<ClipId, std::unique_ptr<Clip>> mClips;
    std::vector<VoiceId> mChannelVoice; // which voice each channel plays now
};

} // namespace hv
