/*
 * Drives the platform's sound through voice ids: mVoice is the last one-shot of Play, mShots holds
 * the overlapping ones. Music has no id, so a music source asks about and stops whatever track the
 * platform is playing. The service is fetched anew in each call and never kept.
 */
#include "media/sound/AudioSource.h"

#include "app/core/AppPlatform.h"

#include <algorithm>

namespace hv {

void AudioSource::Play() {
    auto* audio = AppPlatform::Audio();
    if (!audio || !clip) return;
    if (mKind == Kind::Music) {
        audio->PlayMusic(clip->id, mVolume, loop);
        return;
    }
    if (mVoice) audio->StopVoice(mVoice);
    mVoice = audio->PlayOneShot(clip->id, mVolume, pitch);
}

void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
    auto* audio = AppPlatform::Audio();
    if (!audio) return;
    // Dropping finished voices here keeps mShots from growing with each shot.
    std::erase_if(mShots, [&](VoiceId v) { return !audio->IsPlaying(v); });
    // The product is clamped: volume 0.5 at scale 3 plays at 1. A voice of 0 means nothing started
    // and is not kept.
    if (auto voice = audio->PlayOneShot(other.id, std::clamp(mVolume * volumeScale, 0.f, 1.f), pitch))
        mShots.push_back(voice);
}

void AudioSource::Stop() {
    auto* audio = AppPlatform::Audio();
    if (!audio) return;
    if (mKind == Kind::Music && audio->IsMusicPlaying()) audio->StopMusic();
    if (mVoice) audio->StopVoice(mVoice);
    for (auto voice : mShots)
        audio->StopVoice(voice);
    mVoice = 0;
    mShots.clear();
}

bool AudioSource::IsPlaying() const {
    auto* audio = AppPlatform::Audio();
    if (!audio) return false;
    if (mKind == Kind::Music) return audio->IsMusicPlaying();
    if (mVoice && audio->IsPlaying(mVoice)) return true;
    return std::any_of(mShots.begin(), mShots.end(), [&](VoiceId v) { return audio->IsPlaying(v); });
}

void AudioSource::SetVolume(float volume) {
    mVolume = std::clamp(volume, 0.f, 1.f);
    if (mKind != Kind::Music) return;
    // Playing music follows at once; effects take the new volume with their next shot.
    if (auto* audio = AppPlatform::Audio(); audio && audio->IsMusicPlaying()) audio->SetMusicVolume(mVolume);
}

} // namespace hv
