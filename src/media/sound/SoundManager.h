#pragma once
// The simple player of clips that callers hold themselves: effects one-shots (spin button, wheels, coin roll-ups,
// the intro clip's sound), a music list and a loop source, with music volume fades. One instance on the persistent
// object "SoundManager", made on first use.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/sound/AudioSource.h"

#include <memory>
#include <vector>

namespace hv {

enum class AudioTypes { Music = 0, EFXAudio = 1 };

struct AudioSourceProperties {
    std::shared_ptr<const AudioClip> aClip;
    bool doLoop = false;
};

class SoundManager final : public Component {
public:
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr float kFadeWait = 0.1f;
    static constexpr float kFadeInCeiling = 1.05f;

    static Ref<SoundManager> instance();

    /// Cuts the effect that plays unless `isMultiClip`.
    void PlaySingle(const std::shared_ptr<const AudioClip>& clip, bool isMultiClip);
    void PlayBackground(std::shared_ptr<const AudioClip> clip, bool doLoop);
    void StopAudio(AudioTypes type);
    void Randomefx(const std::vector<std::shared_ptr<const AudioClip>>& clips);
    /// Starts the loop source with `doStop` true, stops it with false. Acts only when a loop source was given.
    void PlayLoop(std::shared_ptr<const AudioClip> clip, bool doStop);
    void StopLoop();
    void FadeInAudio(AudioTypes type);
    void FadeOutAudio(AudioTypes type);
    void FadeAudioRange(AudioTypes type, float range);

    void OnDestroyed() override;

    AudioSource efxSource{AudioSource::Kind::Effects};
    AudioSource musicSource{AudioSource::Kind::Music};
    std::unique_ptr<AudioSource> efxLoop; // never made here
    std::vector<AudioSourceProperties> listClip;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

private:
    Task Playlist();
    Task VolumeFadeIn();
    Task VolumeFadeOut();
};

} // namespace hv
