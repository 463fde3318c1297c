#pragma once
// Sounds by key from the current app mode's sound configuration, and the background music playlist.
//
// Contract:
// - One instance on the persistent object "ZentSoundManager" (its music on the child "BackgroundSound"), made on
//   first use. Nothing plays while the stored sound switch is off; turning it on again restarts wanted music from
//   the first entry.
// - One-shots overlap, at the item's volume, or at the player-volume override while one is set.
// - The playlist plays each entry once in order, loop entries on every pass; when a pass finds nothing left to play
//   the music fades out and stays wanted. Music fades in when it starts.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/sound/AudioSource.h"
#include "media/sound/ZentSoundConfig.h"

#include <memory>
#include <string>

namespace hv {

class ZentSoundManager final : public Component, public IBroadcastListner {
public:
    static constexpr const char* kObjectName = "ZentSoundManager";
    static constexpr const char* kMusicObjectName = "BackgroundSound";

    static Ref<ZentSoundManager> Instance();
    static bool Exists();
    /// The sound configuration, looked up anew on every use.
    static std::shared_ptr<const ZentSoundConfig> config() { return ZentSoundConfig::Current(); }

    void PlaySound(const std::string& key);
    std::shared_ptr<const AudioClip> GetAudioClip(const std::string& key);
    void StopSound();
    void PlayBackgroundSound();
    void StopBackgroundSound(bool enable);
    void StopBackgroundSoundImmediate();
    void ResetBackgroundSoundProperties();
    /// After a change of app mode: restarts wanted or playing music from the new mode's playlist.
    static void ReloadConfig();

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

    AudioSource playOnceAudioSource{AudioSource::Kind::Effects};
    AudioSource backgroundAudioSource{AudioSource::Kind::Music};
    bool IsAvailable = false;
    bool IsBackgroundSoundEnabled = true;
    bool IsBackgroundSoundPlaying = false;

private:
    Task PlayBackgroundSoundCoroutine();
    Task FadeInBackgroundSound();
    Task FadeOutBackgroundSound();
    std::vector<ZentSoundProperty> mPlaylist; // the configuration's, with this run's played flags
};

} // namespace hv
