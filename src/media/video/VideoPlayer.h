#pragma once
// Plays a video clip (assets/video/NAME.mkv) as the picture of its object, frame by frame on the engine's clock.
//
// Contract:
// - Play() prepares the clip (prepareCompleted) and starts it; frames follow the clip's own timing. At the end
//   loopPointReached fires; a looping player then starts over and goes on playing, any other stops.
// - A clip that cannot be opened or decoded is logged and ends at once (loopPointReached), so that screens waiting
//   for it go on. Nothing is drawn before the first frame. No sound: a clip's sound is a separate clip of the sound
//   players.
#include "engine/Callback.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/widgets/Image.h"

#include <memory>
#include <string>

namespace hv {

class VideoPlayer final : public Image {
public:
    static constexpr const char* kFolder = "video/";
    static constexpr const char* kExtension = ".mkv";

    static void Describe(Class<VideoPlayer>& c);

    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    bool IsPrepared() const { return mStream != nullptr; }
    /// Frames shown since Play().
    int FramesShown() const { return mShown; }

    /// Nothing until the first frame is shown: the object is the clip, never a blank panel.
    void Draw(DrawContext& ctx) override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

    std::string clip;
    bool isLooping = false;
    bool playOnAwake = false;
    Event<> prepareCompleted;
    Event<> loopPointReached;

private:
    bool Prepare();
    void Show(VideoFrame& frame);
    void ReachedEnd();

    std::unique_ptr<IVideoStream> mStream;
    VideoFrame mPending;
    bool mHasPending = false;
    bool mPlaying = false;
    double mTime = 0;
    int mShown = 0;
    std::string mSpriteName;
};

} // namespace hv
