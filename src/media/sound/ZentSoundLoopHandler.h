#pragma once
// A sequence of keyed clips played on its own object (countdown ticks, show-game sequences): each entry once, loop
// entries on every pass, until a pass finds nothing left to play or it is stopped. Follows the sound switch: off
// stops it, on restarts it when it plays on awake.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/sound/AudioSource.h"
#include "media/sound/ZentSoundConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace hv {

class ZentSoundLoopHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<ZentSoundLoopHandler>& c);

    void PlaySound();
    void StopSound();
    void ResetPlayed();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    std::string _configFileName;
    bool isPlaying = false;
    bool isActive = false;
    bool PlayOnAwake = false;
    bool ResetOnEnable = false;
    float ClipVolume = 1;
    std::vector<ZentSoundProperty> audioPropertyList;
    /// Exists while a sequence plays.
    const AudioSource* Source() const { return audioSource.get(); }

private:
    Task PlaySoundCoroutine();
    std::unique_ptr<AudioSource> audioSource;
};

} // namespace hv
