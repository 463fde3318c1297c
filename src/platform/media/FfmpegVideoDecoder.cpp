/*
 * Turns a video file into RGBA frames on demand: a stream takes a frame from the codec and reads
 * packets from the container only when the codec asks for more. Library calls go through the table
 * of FfmpegLibraries::Get(), so the decoder looks at that table's problem before it makes a
 * stream. A stream's Open must have succeeded before Next or Size, which use the codec context
 * without a check.
 */
#include "platform/media/FfmpegVideoDecoder.h"

#include "platform/media/FfmpegLibraries.h"

namespace hv {
namespace {

const FfmpegLibraries& Av() { return FfmpegLibraries::Get(); }

struct FormatCloser {
    void operator()(AVFormatContext* c) const { Av().avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { Av().avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { Av().av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { Av().av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { Av().sws_freeContext(s); }
};

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    Av().av_strerror(code, text, sizeof text);
    return text;
}

class FfmpegStream final : public IVideoStream {
public:
    bool Open(const std::string& path, std::string& error) {
        AVFormatContext* format = nullptr;
        // On failure avformat_open_input frees the context itself, so mFormat takes ownership only
        // after success.
        if (int code = Av().avformat_open_input(&format, path.c_str(), nullptr, nullptr); code < 0) {
            error = "cannot open " + path + ": " + ErrorText(code);
            return false;
        }
        mFormat.reset(format);
        if (Av().avformat_find_stream_info(format, nullptr) < 0) {
            error = "no stream information in " + path;
            return false;
        }
        const AVCodec* codec = nullptr;
        // Gives the stream's index, or a negative code when there is none, and fills in the
        // decoder that suits it.
        mStream = Av().av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (mStream < 0 || !codec) {
            error = "no video in " + path;
            return false;
        }
        mCodec.reset(Av().avcodec_alloc_context3(codec));
        auto* stream = format->streams[mStream];
        if (Av().avcodec_parameters_to_context(mCodec.get(), stream->codecpar) < 0 ||
            Av().avcodec_open2(mCodec.get(), codec, nullptr) < 0) {
            error = "cannot decode the video of " + path;
            return false;
        }
        mTimeBase = av_q2d(stream->time_base);
        auto rate = Av().av_guess_frame_rate(format, stream, nullptr);
        // A rate with denominator 0 is unknown and kept as 0; 30000/1001 becomes about 29.97.
        mFps = rate.den ? av_q2d(rate) : 0;
        // The container counts in units of 1/AV_TIME_BASE second: 2500000 becomes 2.5. An unknown
        // duration is negative and becomes 0.
        mDuration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
        mFrame.reset(Av().av_frame_alloc());
        mPacket.reset(Av().av_packet_alloc());
        return true;
    }

    // Asks the codec first and feeds it only on EAGAIN, since one packet may yield no frame or
    // several. The end of the stream and decoding errors both set mDone, after which the codec is
    // not asked again.
    bool Next(VideoFrame& out) override {
        while (!mDone) {
            int code = Av().avcodec_receive_frame(mCodec.get(), mFrame.get());
            if (code == 0) return Convert(out);
            if (code == AVERROR_EOF || (code != AVERROR(EAGAIN))) break;
            if (!Feed()) break;
        }
        mDone = true;
        return false;
    }

    Vec2i Size() const override { return {mCodec->width, mCodec->height}; }
    double FramesPerSecond() const override { return mFps; }
    double Duration() const override { return mDuration; }

private:
    /// One more packet of our stream to the decoder, or the end signal. False when nothing can be fed any more.
    bool Feed() {
        if (mFlushed) return false;
        while (true) {
            int code = Av().av_read_frame(mFormat.get(), mPacket.get());
            if (code < 0) {
                // A read error counts as the end of the file too. The null packet puts the codec
                // into draining, so frames it still holds back come out of later receive calls; it
                // is sent only once.
                mFlushed = true;
                return Av().avcodec_send_packet(mCodec.get(), nullptr) >= 0;
            }
            bool ours = mPacket->stream_index == mStream;
            int sent = ours ? Av().avcodec_send_packet(mCodec.get(), mPacket.get()) : 0;
            // Released before the result is looked at, so that each path out of the loop leaves
            // the packet empty for the next read. Packets of other streams, such as sound, are
            // dropped here.
            Av().av_packet_unref(mPacket.get());
            if (sent < 0) return false;
            if (ours) return true;
        }
    }

    bool Convert(VideoFrame& out) {
        int w = mFrame->width, h = mFrame->height;
        if (w <= 0 || h <= 0) return false;
        // The cached call returns the same context while size and format are unchanged, and
        // otherwise frees it and makes a new one. Ownership is therefore released first; keeping
        // it in mScale would free the old context twice.
        mScale.reset(Av().sws_getCachedContext(mScale.release(), w, h, static_cast<AVPixelFormat>(mFrame->format), w, h,
                                               AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!mScale) return false;
        out.w = w;
        out.h = h;
        // Four bytes a pixel without row padding: 640 by 480 takes 1228800 bytes, with a stride of
        // 2560.
        out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        Av().sws_scale(mScale.get(), mFrame->data, mFrame->linesize, 0, h, dst, stride);
        int64_t pts = mFrame->best_effort_timestamp;
        // Timestamps count in the stream's time base: 180000 at 1/90000 is 2.0 seconds. A frame
        // without one takes the guess left by the frame before it, at 25 frames a second 2.04.
        out.seconds = pts == AV_NOPTS_VALUE ? mNextGuess : static_cast<double>(pts) * mTimeBase;
        mNextGuess = out.seconds + (mFps > 0 ? 1 / mFps : 0);
        Av().av_frame_unref(mFrame.get());
        return true;
    }

    std::unique_ptr<AVFormatContext, FormatCloser> mFormat;
    std::unique_ptr<AVCodecContext, CodecFreer> mCodec;
    std::unique_ptr<AVFrame, FrameFreer> mFrame;
    std::unique_ptr<AVPacket, PacketFreer> mPacket;
    std::unique_ptr<SwsContext, ScaleFreer> mScale;
    int mStream = -1;
    double mTimeBase = 0, mFps = 0, mDuration = 0, mNextGuess = 0;
    bool mFlushed = false, mDone = false;
};

} // namespace

FfmpegVideoDecoder::FfmpegVideoDecoder() = default;

void FfmpegVideoDecoder::OpenLibrariesAhead() {
    // The thread touches nothing of this object; it only triggers the shared table's one-time
    // opening.
    if (!mOpening.joinable()) mOpening = std::jthread([] { FfmpegLibraries::Get(); });
}

// The jthread joins here, so destruction waits for an opening still under way.
FfmpegVideoDecoder::~FfmpegVideoDecoder() = default;

std::unique_ptr<IVideoStream> FfmpegVideoDecoder::Open(const std::string& path, std::string& error) {
    if (const auto& problem = FfmpegLibraries::Get().problem; !problem.empty()) {
        error = "the video libraries cannot be opened: " + problem;
        return nullptr;
    }
    auto stream = std::make_unique<FfmpegStream>();
    if (!stream->Open(path, error)) return nullptr;
    return stream;
}

} // namespace hv
