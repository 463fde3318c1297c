/*
 * Plays effects, a music list and an optional loop through separate AudioSources. The playlist and
 * the fades run as named tasks, and whoever starts one first stops those it would clash with, so
 * that two tasks never pull at the music volume or walk the list together. PlayBackground appends
 * to listClip, Playlist reads it, and StopAudio for music empties it.
 */
#include "media/sound/SoundManager.h"

#include "app/core/PersistentObject.h"
#include "engine/Engine.h"
#include "engine/Object.h"

#include <random>

namespace hv {
namespace {
std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}
} // namespace

HV_COMPONENT(SoundManager);

Ref<SoundManager> SoundManager::instance() { return FindOrAddPersistent<SoundManager>(kObjectName); }

void SoundManager::OnDestroyed() {
    efxSource.Stop();
    musicSource.Stop();
}

void SoundManager::PlaySingle(const std::shared_ptr<const AudioClip>& clip, bool isMultiClip) {
    if (!clip) return;
    if (!isMultiClip && efxSource.IsPlaying()) efxSource.Stop();
    efxSource.PlayOneShot(*clip);
}

void SoundManager::PlayBackground(std::shared_ptr<const AudioClip> clip, bool doLoop) {
    if (!clip) return;
    listClip.push_back({std::move(clip), doLoop});
    StopTasks("Playlist");
    // The walk restarts at the first entry, but music that is already playing is not cut.
    Start(Playlist(), "Playlist");
}

Task SoundManager::Playlist() {
    for (size_t i = 0; i < listClip.size(); ++i) {
        // An entry reached while music still plays is passed over, not queued, so a looping clip
        // keeps the track.
        if (!musicSource.IsPlaying()) {
            musicSource.clip = listClip[i].aClip;
            musicSource.loop = listClip[i].doLoop;
            musicSource.Play();
        }
        double seconds = musicSource.clip ? musicSource.clip->seconds : 0;
        // A clip of 0 s, as without a sound service, still waits one frame, so the walk never runs
        // through the list without yielding.
        co_await Seconds(std::max(seconds, Clock::kFrameSeconds));
    }
}

void SoundManager::StopAudio(AudioTypes type) {
    if (type == AudioTypes::EFXAudio) {
        efxSource.Stop();
        return;
    }
    musicSource.Stop();
    listClip.clear();
    StopTasks("Playlist");
}

void SoundManager::Randomefx(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
    if (clips.empty()) return;
    // Both ends are inclusive, hence the minus one; the check for an empty list keeps it from
    // wrapping.
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    std::uniform_real_distribution<float> pitch(lowPitchRange, highPitchRange);
    // The pitch stays on efxSource, so later PlaySingle shots use it too until the next draw.
    efxSource.pitch = pitch(Random());
    efxSource.clip = clips[pick(Random())];
    efxSource.Play();
}

void SoundManager::PlayLoop(std::shared_ptr<const AudioClip> clip, bool doStop) {
    if (!efxLoop) return;
    if (!doStop) {
        StopLoop();
        return;
    }
    efxLoop->clip = std::move(clip);
    efxLoop->loop = true;
    efxLoop->Play();
}

void SoundManager::StopLoop() {
    if (efxLoop) efxLoop->Stop();
}

void SoundManager::FadeInAudio(AudioTypes type) {
    if (type != AudioTypes::Music) return;
    StopTasks("VolumeFadeOut");
    StopTasks("VolumeFadeIn");
    Start(VolumeFadeIn(), "VolumeFadeIn");
}

void SoundManager::FadeOutAudio(AudioTypes type) {
    if (type != AudioTypes::Music) return;
    StopTasks("VolumeFadeIn");
    StopTasks("VolumeFadeOut");
    Start(VolumeFadeOut(), "VolumeFadeOut");
}

void SoundManager::FadeAudioRange(AudioTypes type, float range) {
    if (type != AudioTypes::Music) return;
    // A fade left running would move the volume away from `range` at its next step.
    StopTasks("VolumeFadeIn");
    StopTasks("VolumeFadeOut");
    musicSource.SetVolume(range);
}

Task SoundManager::VolumeFadeIn() {
    // The volume stops at 1, so this runs until a fade-out or a fixed range ends it.
    while (musicSource.Volume() < kFadeInCeiling) {
        // Each step adds the clock's delta, not the wait: with a delta of 0.02, going from 0 to 1
        // takes 50 steps of 0.1 s, about 5 s.
        musicSource.SetVolume(musicSource.Volume() + Engine::Get().GetClock().Delta());
        co_await Seconds(kFadeWait);
    }
}

Task SoundManager::VolumeFadeOut() {
    // SetVolume clamps at 0, so the loop ends exactly there. The music is not stopped and plays on
    // silently.
    while (musicSource.Volume() > 0) {
        musicSource.SetVolume(musicSource.Volume() - Engine::Get().GetClock().Delta());
        co_await Seconds(kFadeWait);
    }
}

} // namespace hv
