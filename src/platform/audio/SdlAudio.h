#pragma once
// IAudio on SDL2_mixer (see Audio.h for the contract). Channel 0 is kept for music; the others are one-shot voices.
// When the audio subsystem or the device cannot be opened, it runs silent: the state is kept, nothing is played.
#include "engine/platform/Audio.h"

#include <map>
#include <memory>
#include <vector>

namespace hv {

class SdlAudio final : public IAudio {
public:
    static constexpr int kVoices = 32;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const override { return mDevice; }
    /// Why there is no device, for the log; empty when there is one.
    const std::string& DeviceProblem() const { return mDeviceProblem; }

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

private:
    int ChannelOf(VoiceId voice) const;
    int OldestOneShot() const;
    void HaltClipChannels(const Clip& clip);

    bool mDevice = false;
    std::string mDeviceProblem;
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
