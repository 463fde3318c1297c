/*
 * Ties the video player's events to two tasks: prepareCompleted leads to StartPlaying, which
 * starts the sound and hides the background, and loopPointReached leads to PlayerStoped, which
 * finishes up. The result is left in isVideoCompleted.
 */
#include "media/video/VideoPlay.h"

#include "app/core/AppPlatform.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "engine/platform/Audio.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoPlayer.h"

namespace hv {

void VideoPlay::Describe(Class<VideoPlay>& c) {
    c.Field("videoPlayer", &VideoPlay::videoPlayer);
    c.Field("backgroundSprite", &VideoPlay::backgroundSprite);
    c.Field("videoSound", &VideoPlay::videoSound);
}
HV_COMPONENT(VideoPlay);
HV_COMPONENT(GetSprites);

void VideoPlay::OnCreated() {
    // Applies the stored switch again: pauses or resumes the listener and tells the sound players.
    UserProperty::IsSoundEnable(UserProperty::IsSoundEnable());
}

void VideoPlay::OnFirstFrame() {
    if (!videoPlayer) {
        isVideoCompleted = true;
        return;
    }
    // Both subscriptions must precede Play(), which can raise either event before it returns:
    // prepareCompleted on success, loopPointReached when the clip does not open.
    videoPlayer->loopPointReached.Add(Callback<>::Bind(this, &VideoPlay::EndReached));
    videoPlayer->prepareCompleted.Add(Callback<>::Bind(this, &VideoPlay::StartVideo));
    if (auto* audio = AppPlatform::Audio()) audio->SetPaused(!UserProperty::IsSoundEnable());
    videoPlayer->Play();
}

void VideoPlay::StartVideo() { Start(StartPlaying(), "StartPlaying"); }
void VideoPlay::EndReached() { Start(PlayerStoped(), "PlayerStoped"); }

Task VideoPlay::StartPlaying() {
    if (videoPlayer && videoPlayer->IsPrepared() && !videoSound.empty())
        SoundManager::instance()->PlaySingle(AudioClips::Find(videoSound), true);
    if (backgroundSprite) backgroundSprite->SetActive(false);
    co_await NextFrame();
}

Task VideoPlay::PlayerStoped() {
    // The player raises loopPointReached before it stops itself, so IsPlaying() can still be true
    // here. With a looping player this waits until something stops it.
    while (videoPlayer && videoPlayer->IsPlaying())
        co_await NextFrame();
    isVideoCompleted = true;
    if (backgroundSprite) backgroundSprite->SetActive(true);
    Owner()->SetActive(false);
}

} // namespace hv
