/*
 * Decodes one frame ahead: mPending holds the next frame until mTime, the summed clock time,
 * reaches its time stamp. Play and the loop restart both open the stream through Prepare; OnFrame
 * then shows what is due and calls ReachedEnd once the stream gives no more.
 */
#include "media/video/VideoPlayer.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include "media/MediaPlatform.h"

namespace hv {
namespace {
constexpr const char* kChannel = "video";
int gNextPlayer = 1;
} // namespace

void VideoPlayer::Describe(Class<VideoPlayer>& c) {
    c.Extends<Image>();
    c.Field("clip", &VideoPlayer::clip);
    c.Field("isLooping", &VideoPlayer::isLooping);
    c.Field("playOnAwake", &VideoPlayer::playOnAwake);
}
HV_COMPONENT(VideoPlayer);

void VideoPlayer::Draw(DrawContext& ctx) {
    if (mSpriteName.empty()) return;
    Image::Draw(ctx);
}

void VideoPlayer::OnEnabled() {
    Image::OnEnabled();
    if (playOnAwake && !mPlaying) Play();
}

bool VideoPlayer::Prepare() {
    auto* decoder = MediaPlatform::VideoDecoder();
    std::string error = "no video decoder";
    if (decoder && !clip.empty() && clip.find("..") == std::string::npos)
        mStream = decoder->Open(Engine::Get().GetAssets().PathOf(kFolder + clip + kExtension), error);
    if (!mStream) {
        LogWarning(kChannel, "clip '{}' does not play: {}", clip, error);
        return false;
    }
    // False for a stream without frames; the next OnFrame then goes straight to ReachedEnd.
    mHasPending = mStream->Next(mPending);
    return true;
}

void VideoPlayer::Play() {
    mTime = 0;
    mShown = 0;
    mStream.reset();
    if (!Prepare()) {
        mPlaying = false;
        loopPointReached.Invoke();
        return;
    }
    mPlaying = true;
    prepareCompleted.Invoke();
}

void VideoPlayer::Stop() {
    mPlaying = false;
    mStream.reset();
    mHasPending = false;
}

void VideoPlayer::OnFrame() {
    if (!mPlaying || !mStream) return;
    mTime += Engine::Get().GetClock().Delta();
    // Show the newest frame that is due; frames that fell behind are skipped, not slowed down.
    bool due = false;
    VideoFrame shown;
    // With frames at 0.04, 0.08 and 0.12 pending and mTime at 0.09, the first two are taken, only
    // 0.08 is shown, and 0.12 waits.
    while (mHasPending && mPending.seconds <= mTime) {
        shown = std::move(mPending);
        due = true;
        mHasPending = mStream->Next(mPending);
    }
    if (due) Show(shown);
    if (!mHasPending) ReachedEnd();
}

void VideoPlayer::Show(VideoFrame& frame) {
    ++mShown;
    auto* draw = DrawServices::Current();
    if (!draw) return;
    // Named once per player from a shared counter, so players do not overwrite each other's pixels
    // and replays reuse the same sprite.
    if (mSpriteName.empty()) mSpriteName = "video/" + std::to_string(gNextPlayer++);
    draw->Sprites().SetPixels(mSpriteName, frame.w, frame.h, std::move(frame.rgba));
    SetSprite(mSpriteName);
}

void VideoPlayer::ReachedEnd() {
    loopPointReached.Invoke();
    if (!isLooping) {
        Stop();
        return;
    }
    mStream.reset();
    mTime = 0;
    // Uses Prepare and not Play, so prepareCompleted is not raised again and mShown keeps counting
    // across loops.
    if (!Prepare()) Stop();
}

void VideoPlayer::OnDestroyed() {
    Stop();
    if (auto* draw = DrawServices::Current(); draw && !mSpriteName.empty()) draw->Sprites().Remove(mSpriteName);
}

} // namespace hv
