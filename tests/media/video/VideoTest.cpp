// The intro clip decoded by the platform's decoder, and the screen component that plays it and reports its end.
#include "app/core/AppPlatform.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "media/FakeAudio.h"
#include "media/MediaPlatform.h"
#include "media/video/VideoPlay.h"
#include "media/video/VideoPlayer.h"
#include "platform/media/FfmpegVideoDecoder.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Bounds in seconds on the intro clip's length, used for the decoded frames and, with 0.1 to spare
// on either side, for the time it takes on screen.
constexpr double kShortest = 1.5, kLongest = 2.0;

class VideoTest : public EngineTest {
protected:
    void SetUp() override {
        // Statics are reset before the engine starts and again after it has ended, so nothing kept
        // in them passes from one test to the next.
        ProcessStatics::ResetAll();
        EngineTest::SetUp();
        MediaPlatform::SetVideoDecoder(&decoder);
        AppPlatform::SetAudio(&audio);
    }
    void TearDown() override {
        // The engine ends while the decoder and the audio are still registered, so components that
        // go down with it can still reach them.
        EngineTest::TearDown();
        MediaPlatform::SetVideoDecoder(nullptr);
        AppPlatform::SetAudio(nullptr);
        ProcessStatics::ResetAll();
    }
    struct Screen {
        Ref<VideoPlay> play;
        Ref<VideoPlayer> player;
        Ref<Object> background;
    };
    Screen MakeScreen(const std::string& clip, bool looping = false) {
        auto root = W().Create("launch");
        Screen s;
        // The still is a sibling of the video object, not its child, so it can come back when the
        // video object switches itself off at the end.
        s.background = W().Create("still", root);
        auto video = W().Create("video", root);
        s.player = video->Add<VideoPlayer>();
        s.player->clip = clip;
        s.player->isLooping = looping;
        s.play = video->Add<VideoPlay>();
        s.play->videoPlayer = s.player;
        s.play->backgroundSprite = s.background;
        return s;
    }
    FfmpegVideoDecoder decoder;
    FakeAudio audio;
};

TEST_F(VideoTest, TheIntroClipDecodesToFramesOfOneAndAHalfToTwoSeconds) {
    std::string error;
    auto stream = decoder.Open(E().GetAssets().PathOf("video/intro.mkv"), error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(stream->Size(), (Vec2i{960, 540}));
    VideoFrame frame;
    int frames = 0;
    // Starting below zero lets a first frame at 0 seconds count as being in order.
    double last = -1;
    bool ordered = true;
    while (stream->Next(frame)) {
        ++frames;
        ordered &= frame.seconds > last;
        last = frame.seconds;
        // Four bytes a pixel with no padding between rows: 960 * 540 * 4 = 2,073,600 bytes for
        // each frame.
        ASSERT_EQ(frame.rgba.size(), 960u * 540u * 4u);
    }
    EXPECT_TRUE(ordered);
    double length = frames / stream->FramesPerSecond();
    EXPECT_GE(length, kShortest);
    EXPECT_LE(length, kLongest);
    EXPECT_FALSE(stream->Next(frame)) << "stays at the end";

    EXPECT_FALSE(decoder.Open(E().GetAssets().PathOf("video/none.mkv"), error));
    EXPECT_FALSE(decoder.Open(E().GetAssets().PathOf("config/Start.xml"), error)) << "not a video";
}

// The launch screens lay their words over the clip, which fills the screen: the tagline above the middle and the
// note along the bottom edge. The coin rises and grows between them, and touches neither in any frame.
TEST_F(VideoTest, TheIntroCoinStaysBetweenTheTaglineAndTheNoteInEveryFrame) {
    std::string error;
    auto stream = decoder.Open(E().GetAssets().PathOf("video/intro.mkv"), error);
    ASSERT_TRUE(stream) << error;
    // Heights as fractions of the screen's 750, from its top: the tagline's box ends at 255, the note's starts at 674.
    constexpr double kTaglineEnd = 255.0 / 750, kNoteStart = 674.0 / 750;
    VideoFrame frame;
    int frames = 0, coinRows = 0;
    while (stream->Next(frame)) {
        ++frames;
        for (int y = 0; y < frame.h; ++y) {
            const double at = static_cast<double>(y) / frame.h;
            // Rows between the two texts belong to the coin and are skipped. In a picture 540 rows
            // high, rows 0 to 183 and 486 to 539 are searched.
            if (at > kTaglineEnd && at < kNoteStart) continue;
            for (int x = 0; x < frame.w; ++x) {
                // The row offset is worked out in size_t and then multiplied by 4 for RGBA, so
                // p[1] is green and p[2] is blue.
                const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.w + x) * 4];
                // The coin is gold (green well above blue); the purple ground and its light rays never are.
                if (p[1] > p[2] + 40) {
                    ++coinRows;
                    ADD_FAILURE() << "frame " << frames << ": coin at " << x << "," << y;
                    // One hit is enough to report a row, so the rest of it is not searched.
                    break;
                }
            }
            // Stops after the fourth reported row; a clip with a misplaced coin would otherwise
            // log a failure for row after row of every frame.
            if (coinRows > 3) return;
        }
    }
    EXPECT_GT(frames, 0);
}

TEST_F(VideoTest, ThePlayerShowsTheClipAndReportsItsEnd) {
    auto screen = MakeScreen("intro");
    Frames(2);
    EXPECT_TRUE(screen.player->IsPlaying());
    EXPECT_FALSE(screen.background->ActiveSelf()) << "the still hides while the clip shows";
    int frames = 0;
    // 600 frames are ten seconds of play, so a clip that never reports its end fails the check
    // below and does not hang the test.
    while (!screen.play->isVideoCompleted && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(screen.play->isVideoCompleted);
    // The count starts after the two frames already run, about 0.03 seconds, which the 0.1 margin
    // covers.
    EXPECT_GE(frames / 60.0, kShortest - 0.1);
    EXPECT_LE(frames / 60.0, kLongest + 0.1);
    EXPECT_GE(screen.player->FramesShown(), 40);
    EXPECT_TRUE(screen.background->ActiveSelf());
    EXPECT_FALSE(screen.player->Owner()->ActiveSelf()) << "its object switches off";
}

TEST_F(VideoTest, NoPlayerCompletesAtOnceAndABrokenClipEndsAtOnce) {
    auto root = W().Create("splash");
    auto play = root->Add<VideoPlay>();
    Frames(1);
    // No videoPlayer was assigned, so there is nothing to wait for and the first frame completes
    // it.
    EXPECT_TRUE(play->isVideoCompleted);

    auto broken = MakeScreen("missing");
    Frames(3);
    EXPECT_TRUE(broken.play->isVideoCompleted) << "a clip that does not play holds no screen up";
}

TEST_F(VideoTest, ALoopingClipNeverCompletes) {
    auto screen = MakeScreen("intro", true);
    // Five seconds are more than twice the clip's longest allowed length, so it must have started
    // over at least once.
    Frames(60 * 5);
    EXPECT_FALSE(screen.play->isVideoCompleted);
    EXPECT_TRUE(screen.player->IsPlaying());
    EXPECT_GT(screen.player->FramesShown(), 0);
}

TEST_F(VideoTest, WithSoundOffTheListenerIsPausedBeforePlayback) {
    UserProperty::IsSoundEnable(false);
    // Cleared after the switch, so a true at the end comes from the frames that start the screen
    // and not from the switch itself.
    audio.paused = false;
    auto screen = MakeScreen("intro");
    screen.play->videoSound = "popup_in";
    Frames(2);
    EXPECT_TRUE(audio.paused);
}

} // namespace
} // namespace hv::test
