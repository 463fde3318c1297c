/*
 * Runs a sequence of clips as a named task that PlaySound starts and StopSound ends by name. The
 * audio source is made when the first clip is found and released when the sequence ends or is
 * stopped. Progress lives in the IsPlayed flags of audioPropertyList, which outlast a run until
 * ResetPlayed clears them. OnEnabled serves both the object being enabled and the broadcast that
 * sound is on again.
 */
#include "media/sound/ZentSoundLoopHandler.h"

#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "media/sound/ZentSoundManager.h"

namespace hv {

void ZentSoundLoopHandler::Describe(Class<ZentSoundLoopHandler>& c) {
    c.Field("_configFileName", &ZentSoundLoopHandler::_configFileName);
    c.Field("PlayOnAwake", &ZentSoundLoopHandler::PlayOnAwake);
    c.Field("ResetOnEnable", &ZentSoundLoopHandler::ResetOnEnable);
    c.Field("ClipVolume", &ZentSoundLoopHandler::ClipVolume);
    c.Field("audioPropertyList", &ZentSoundLoopHandler::audioPropertyList);
    c.Method("PlaySound", &ZentSoundLoopHandler::PlaySound);
    c.Method("StopSound", &ZentSoundLoopHandler::StopSound);
    c.Method("ResetPlayed", &ZentSoundLoopHandler::ResetPlayed);
}
HV_COMPONENT(ZentSoundLoopHandler);

void ZentSoundLoopHandler::OnCreated() {
    BroadcastManager::AddListener(BroadcastKeys::SoundPropertyUpdate, Ref<Component>(this));
}

void ZentSoundLoopHandler::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::SoundPropertyUpdate, Ref<Component>(this));
    audioSource.reset();
}

void ZentSoundLoopHandler::OnEnabled() {
    isActive = true;
    if (ResetOnEnable) ResetPlayed();
    if (isPlaying || PlayOnAwake) PlaySound();
}

// isPlaying stays as it is, so the next OnEnabled restarts a sequence that was under way.
void ZentSoundLoopHandler::OnDisabled() { isActive = false; }

void ZentSoundLoopHandler::PlaySound() {
    if (audioSource) StopSound();
    Start(PlaySoundCoroutine(), "PlaySoundCoroutine");
    isPlaying = true;
}

void ZentSoundLoopHandler::StopSound() {
    isPlaying = false;
    if (!audioSource) return;
    audioSource->Stop();
    StopTasks("PlaySoundCoroutine");
    audioSource.reset();
}

void ZentSoundLoopHandler::ResetPlayed() {
    for (auto& entry : audioPropertyList)
        entry.IsPlayed = false;
}

Task ZentSoundLoopHandler::PlaySoundCoroutine() {
    size_t index = 0, skipped = 0;
    co_await NextFrame();
    // isPlaying stays true here, so a sequence requested while sound is off starts when the
    // switch-on broadcast reaches OnEnabled.
    if (!UserProperty::IsSoundEnable()) co_return;
    while (!audioPropertyList.empty()) {
        auto& entry = audioPropertyList[index];
        if (!entry.IsPlayed || entry.IsLoop) {
            skipped = 0;
            auto clip = ZentSoundManager::Instance()->GetAudioClip(entry.ItemKey());
            double seconds = 0;
            if (clip) {
                if (!audioSource) audioSource = std::make_unique<AudioSource>();
                LogDebug("sound", "Object name : {}", Owner()->Name());
                float override = UserProperty::PlayerVolumeOverride;
                // An override of 0 counts as unset: with ClipVolume 0.5, an override of 0.3 gives
                // 0.3 and one of 0 gives 0.5. It is read again for each clip.
                audioSource->SetVolume(override > 0 ? override : ClipVolume);
                audioSource->clip = clip;
                audioSource->Play();
                seconds = clip->seconds;
            }
            // At least a frame a step: a pass of loop entries without clips must not spin.
            co_await Seconds(std::max(seconds, Clock::kFrameSeconds));
        } else if (++skipped >= audioPropertyList.size()) {
            // Reached after a full pass of skips: with two one-time entries already played, the
            // count goes 1, 2 and the run ends without waiting. The flags stay set, so another
            // PlaySound stays silent unless ResetPlayed comes first.
            isPlaying = false;
            if (audioSource) audioSource->Stop();
            audioSource.reset();
            co_return;
        }
        // Set only after the wait, so an entry interrupted by StopSound is still unplayed and is
        // heard on the next run.
        audioPropertyList[index].IsPlayed = true;
        index = (index + 1) % audioPropertyList.size();
    }
}

void ZentSoundLoopHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::SoundPropertyUpdate || !datas) return;
    auto on = datas->At<bool>(0);
    if (!on) return;
    if (!*on) {
        StopSound();
        return;
    }
    if (isActive) OnEnabled();
}

} // namespace hv
