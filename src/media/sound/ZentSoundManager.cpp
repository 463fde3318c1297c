/*
 * Looks up keyed clips in the current configuration and plays them on two sources, one for
 * one-shots and one for music. Music runs as a playlist task over a private copy of the entries,
 * while separate fade tasks change the volume. IsBackgroundSoundEnabled says that music is wanted
 * and IsBackgroundSoundPlaying that a run is under way; the sound switch and ReloadConfig use them
 * to decide on a restart. A faded stop ends in StopBackgroundSoundImmediate, the same hard stop
 * that switching off and reloading use.
 */
#include "media/sound/ZentSoundManager.h"

#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <algorithm>

namespace hv {
namespace {
constexpr const char* kChannel = "sound";
constexpr const char* kNoConfig = "/!\\ ZentSoundManager Config not available.";

float OneShotVolume(float itemVolume) {
    // The override replaces the item's volume and does not scale it: item 0.8 with override 0.5
    // plays at 0.5, and an override of 0 leaves 0.8.
    return UserProperty::PlayerVolumeOverride > 0 ? UserProperty::PlayerVolumeOverride : itemVolume;
}
} // namespace

HV_COMPONENT(ZentSoundManager);

// Only looks, where Instance would create, so ReloadConfig can ask without bringing a manager into
// being.
bool ZentSoundManager::Exists() {
    return Engine::Exists() && Engine::Get().GetWorld().FindRoot(kObjectName) &&
           Engine::Get().GetWorld().FindRoot(kObjectName)->Get<ZentSoundManager>();
}

Ref<ZentSoundManager> ZentSoundManager::Instance() {
    auto& world = Engine::Get().GetWorld();
    if (auto object = world.FindRoot(kObjectName))
        if (auto manager = object->Get<ZentSoundManager>()) return manager;
    auto object = world.Create(kObjectName);
    object->MakePersistent();
    world.Create(kMusicObjectName, object);
    return object->Add<ZentSoundManager>();
}

void ZentSoundManager::OnCreated() {
    // Cached here and refreshed by ReloadConfig, although config() itself is looked up on each
    // use; PlaySound and GetAudioClip need both to hold.
    IsAvailable = config() != nullptr;
    BroadcastManager::AddListener(BroadcastKeys::SoundPropertyUpdate, Ref<Component>(this));
}

void ZentSoundManager::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::SoundPropertyUpdate, Ref<Component>(this));
    playOnceAudioSource.Stop();
    backgroundAudioSource.Stop();
}

void ZentSoundManager::PlaySound(const std::string& key) {
    if (key.empty() || !UserProperty::IsSoundEnable()) return;
    if (!IsAvailable) {
        LogInfo(kChannel, "{}", kNoConfig);
        return;
    }
    auto cfg = config();
    if (!cfg) return;
    // cfg keeps the configuration alive while item points into its list. If a key occurs twice,
    // the first entry wins.
    auto item = std::find_if(cfg->_SoundItems.begin(), cfg->_SoundItems.end(), [&](auto& i) { return i._Key == key; });
    if (item == cfg->_SoundItems.end() || !item->_AudioClip) return;
    playOnceAudioSource.PlayOneShot(*item->_AudioClip, OneShotVolume(item->_Volume));
}

// Gives null when sound is off, the configuration is absent, the key is unknown or the item has no
// clip. Callers must expect that; the playlist treats it as a step of no length.
std::shared_ptr<const AudioClip> ZentSoundManager::GetAudioClip(const std::string& key) {
    if (key.empty() || !UserProperty::IsSoundEnable()) return nullptr;
    auto cfg = config();
    if (!IsAvailable || !cfg) {
        LogInfo(kChannel, "{}", kNoConfig);
        return nullptr;
    }
    auto item = std::find_if(cfg->_SoundItems.begin(), cfg->_SoundItems.end(), [&](auto& i) { return i._Key == key; });
    if (item == cfg->_SoundItems.end() || !item->_AudioClip) {
        LogInfo(kChannel, "/!\\ ZentSoundManager clip not found. Key = {}", key);
        return nullptr;
    }
    return item->_AudioClip;
}

void ZentSoundManager::StopSound() { playOnceAudioSource.Stop(); }

void ZentSoundManager::PlayBackgroundSound() {
    // Set before the checks, so that music stays wanted and a later reload or switch-on can start
    // it even if there is no playlist now.
    IsBackgroundSoundEnabled = true;
    auto cfg = config();
    if (IsBackgroundSoundPlaying || !cfg || cfg->_BackgroundSoundItems.empty()) return;
    StopBackgroundSoundImmediate();
    mPlaylist = cfg->_BackgroundSoundItems;
    Start(PlayBackgroundSoundCoroutine(), "PlayBackgroundSoundCoroutine");
    // Must come after StopBackgroundSoundImmediate, which clears it, and before the fade, which
    // returns at once while it is false.
    IsBackgroundSoundPlaying = true;
    Start(FadeInBackgroundSound(), "FadeInBackgroundSound");
}

Task ZentSoundManager::PlayBackgroundSoundCoroutine() {
    size_t index = 0, skipped = 0;
    co_await NextFrame();
    if (!UserProperty::IsSoundEnable()) {
        // Without this the guard in PlayBackgroundSound would refuse to start the music once sound
        // is switched on.
        IsBackgroundSoundPlaying = false;
        co_return;
    }
    auto& clock = Engine::Get().GetClock();
    while (!mPlaylist.empty()) {
        auto& entry = mPlaylist[index];
        if (!entry.IsPlayed || entry.IsLoop) {
            skipped = 0;
            auto clip = GetAudioClip(entry.ItemKey());
            // Every step waits at least a frame, so that a list of loop entries without clips never spins.
            double until = clock.RealSinceStart() + (clip ? clip->seconds : 0);
            if (clip) {
                backgroundAudioSource.clip = clip;
                // The source never repeats by itself; IsLoop means another turn on the next pass.
                // With A played once and B looping, the order is A, B, B, B, because each skip of
                // A is followed by B setting the count back to 0.
                backgroundAudioSource.loop = false;
                backgroundAudioSource.Play();
            }
            do {
                co_await NextFrame();
            } while (clock.RealSinceStart() < until);
        } else if (++skipped >= mPlaylist.size()) {
            // A whole pass found only played one-time entries; with three of them the third skip
            // brings the count to 3. Passing true keeps the music wanted after the fade.
            StopBackgroundSound(true);
            co_return;
        }
        mPlaylist[index].IsPlayed = true;
        index = (index + 1) % mPlaylist.size();
    }
}

// Rises from the current volume to 1 over about a second of clock time: from 0.4, t = 0.5 gives
// 0.7. The loop ends without writing the value for t = 1, so the last line sets exactly 1. A
// source already at 1 is left alone.
Task ZentSoundManager::FadeInBackgroundSound() {
    if (!IsBackgroundSoundPlaying) co_return;
    float from = backgroundAudioSource.Volume();
    float t = 0;
    while (t < 1 && from < 1) {
        backgroundAudioSource.SetVolume(from + (1 - from) * t);
        t += Engine::Get().GetClock().Delta();
        co_await EndOfFrame();
    }
    if (from < 1) backgroundAudioSource.SetVolume(1);
}

Task ZentSoundManager::FadeOutBackgroundSound() {
    if (!IsBackgroundSoundPlaying) {
        StopBackgroundSoundImmediate();
        co_return;
    }
    float from = backgroundAudioSource.Volume();
    float t = 0;
    while (t < 1 && from > 0) {
        // Scales down from the starting volume: 0.8 at t = 0.25 gives 0.6. The source keeps its
        // last low value, from which the next fade-in rises.
        backgroundAudioSource.SetVolume(from * (1 - t));
        t += Engine::Get().GetClock().Delta();
        co_await EndOfFrame();
    }
    StopBackgroundSoundImmediate();
}

void ZentSoundManager::StopBackgroundSound(bool enable) {
    IsBackgroundSoundEnabled = enable;
    // Both fades write the same volume, so the fade-in has to end first. The playlist task goes on
    // during the fade-out and is stopped at its end.
    StopTasks("FadeInBackgroundSound");
    Start(FadeOutBackgroundSound(), "FadeOutBackgroundSound");
}

void ZentSoundManager::StopBackgroundSoundImmediate() {
    IsBackgroundSoundPlaying = false;
    ResetBackgroundSoundProperties();
    StopTasks("PlayBackgroundSoundCoroutine");
    backgroundAudioSource.Stop();
}

void ZentSoundManager::ResetBackgroundSoundProperties() {
    for (auto& entry : mPlaylist)
        entry.IsPlayed = false;
}

void ZentSoundManager::ReloadConfig() {
    if (!Exists()) return;
    auto manager = Instance();
    manager->IsAvailable = config() != nullptr;
    if (!manager->IsBackgroundSoundPlaying && !manager->IsBackgroundSoundEnabled) return;
    // Stopping first clears the playing flag, without which PlayBackgroundSound would return early
    // and keep the old playlist.
    manager->StopBackgroundSoundImmediate();
    manager->PlayBackgroundSound();
}

void ZentSoundManager::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::SoundPropertyUpdate || !datas) return;
    auto on = datas->At<bool>(0);
    if (!on) return;
    LogDebug(kChannel, "--------- broadcast status ------{}", *on ? "True" : "False");
    if (*on) {
        if (IsBackgroundSoundEnabled) PlayBackgroundSound();
        LogDebug(kChannel, "--------- broadcast status enable ------True");
        return;
    }
    // Leaves IsBackgroundSoundEnabled untouched, which is how the switch-on branch knows whether
    // to bring the music back.
    StopBackgroundSoundImmediate();
    StopSound();
    LogDebug(kChannel, "--------- broadcast status stoped ------");
}

} // namespace hv
