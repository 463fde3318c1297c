#pragma once
// One player of clips on the platform's sound. An effects source plays one-shots that overlap (Play() replaces only
// its own last one); a music source plays the one music track. Volumes are 0..1 before the listener volume.
// Everything does nothing without a sound service.
#include "engine/platform/Audio.h"
#include "media/sound/AudioClip.h"

#include <memory>
#include <vector>

namespace hv {

class AudioSource {
public:
    enum class Kind { Effects, Music };
    explicit AudioSource(Kind kind = Kind::Effects) : mKind(kind) {}
    ~AudioSource() { Stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float pitch = 1;

    /// Plays `clip` from its start.
    void Play();
    /// Plays another clip over whatever this source plays, at volume × scale.
    void PlayOneShot(const AudioClip& other, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return mVolume; }
    void SetVolume(float volume);

private:
    Kind mKind;
    float mVolume = 1;
    VoiceId mVoice = 0;
    std::vector<VoiceId> mShots;
};

} // namespace hv
