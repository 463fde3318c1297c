#include "platform/media/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace hv {
namespace {

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

class FfmpegStream final : public IVideoStream {
public:
    bool Open(const std::string& path, std::string& error) {
        AVFormatContext* format = nullptr;
        if (int code = avformat_open_input(&format, path.c_str(), nullptr, nullptr); code < 0) {
            error = "cannot open " + path + ": " + ErrorText(code);
            return false;
        }
        mFormat.reset(format);
        if (avformat_find_stream_info(format, nullptr) < 0) {
            error = "no stream information in " + path;
            return false;
        }
        const AVCodec* codec = nullptr;
        mStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (mStream < 0 || !codec) {
            error = "no video in " + path;
            return false;
        }
        mCodec.reset(avcodec_alloc_context3(codec));
        auto* stream = format->streams[mStream];
        if (avcodec_parameters_to_context(mCodec.get(), stream->codecpar) < 0 ||
            avcodec_open2(mCodec.get(), codec, nullptr) < 0) {
            error = "cannot decode the video of " + path;
            return false;
        }
        mTimeBase = av_q2d(stream->time_base);
        auto rate = av_guess_frame_rate(format, stream, nullptr);
        mFps = rate.den ? av_q2d(rate) : 0;
        mDuration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
        mFrame.reset(av_frame_alloc());
        mPacket.reset(av_packet_alloc());
        return true;
    }

    bool Next(VideoFrame& out) override {
        while (!mDone) {
            int code = avcodec_receive_frame(mCodec.get(), mFrame.get());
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
            int code = av_read_frame(mFormat.get(), mPacket.get());
            if (code < 0) {
                mFlushed = true;
                return avcodec_send_packet(mCodec.get(), nullptr) >= 0;
            }
            bool ours = mPacket->stream_index == mStream;
            int sent = ours ? avcodec_send_packet(mCodec.get(), mPacket.get()) : 0;
            av_packet_unref(mPacket.get());
            if (sent < 0) return false;
            if (ours) return true;
        }
    }

    bool Convert(VideoFrame& out) {
        int w = mFrame->width, h = mFrame->height;
        if (w <= 0 || h <= 0) return false;
        mScale.reset(sws_getCachedContext(mScale.release(), w, h, static_cast<AVPixelFormat>(mFrame->format), w, h,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!mScale) return false;
        out.w = w;
        out.h = h;
        out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* dst[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(mScale.get(), mFrame->data, mFrame->linesize, 0, h, dst, stride);
        int64_t pts = mFrame->best_effort_timestamp;
        out.seconds = pts == AV_NOPTS_VALUE ? mNextGuess : static_cast<double>(pts) * mTimeBase;
        mNextGuess = out.seconds + (mFps > 0 ? 1 / mFps : 0);
        av_frame_unref(mFrame.get());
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

std::unique_ptr<IVideoStream> FfmpegVideoDecoder::Open(const std::string& path, std::string& error) {
    auto stream = std::make_unique<FfmpegStream>();
    if (!stream->Open(path, error)) return nullptr;
    return stream;
}

} // namespace hv
