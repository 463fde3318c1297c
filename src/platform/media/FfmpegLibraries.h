#pragma once
// FFmpeg's libraries, opened on first use rather than when the client starts: they bring in about seventy more
// shared libraries, whose loading and binding would otherwise come before the first frame. The decoder has them
// opened on a thread of its own while the window opens; the first call that needs them waits for that.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}
#include "platform/RuntimeLibrary.h"

namespace hv {

// Every FFmpeg function the decoder calls, with the library that holds it.
#define HV_FFMPEG_FUNCTIONS(X)                                                                                         \
    X(avformat, avformat_open_input)                                                                                   \
    X(avformat, avformat_find_stream_info)                                                                             \
    X(avformat, avformat_close_input)                                                                                  \
    X(avformat, av_find_best_stream)                                                                                   \
    X(avformat, av_guess_frame_rate)                                                                                   \
    X(avformat, av_read_frame)                                                                                         \
    X(avcodec, avcodec_alloc_context3)                                                                                 \
    X(avcodec, avcodec_free_context)                                                                                   \
    X(avcodec, avcodec_parameters_to_context)                                                                          \
    X(avcodec, avcodec_open2)                                                                                          \
    X(avcodec, avcodec_send_packet)                                                                                    \
    X(avcodec, avcodec_receive_frame)                                                                                  \
    X(avcodec, av_packet_alloc)                                                                                        \
    X(avcodec, av_packet_free)                                                                                         \
    X(avcodec, av_packet_unref)                                                                                        \
    X(avutil, av_frame_alloc)                                                                                          \
    X(avutil, av_frame_free)                                                                                           \
    X(avutil, av_frame_unref)                                                                                          \
    X(avutil, av_strerror)                                                                                             \
    X(swscale, sws_getCachedContext)                                                                                   \
    X(swscale, sws_scale)                                                                                              \
    X(swscale, sws_freeContext)

struct FfmpegLibraries : RuntimeFunctions {
    HV_FFMPEG_FUNCTIONS(HV_RUNTIME_POINTER)

    /// The libraries, opened at the first call (a call on another thread meanwhile waits for it); never closed.
    static const FfmpegLibraries& Get();
};

} // namespace hv
