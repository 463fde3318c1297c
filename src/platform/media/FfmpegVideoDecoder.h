#pragma once
// IVideoDecoder on libavformat and libavcodec, scaled to RGBA with libswscale (see VideoDecoder.h for the contract).
// The libraries are opened on a thread of the decoder's own as soon as it is made, not when the program starts.
#include "engine/platform/VideoDecoder.h"

#include <thread>

namespace hv {

class FfmpegVideoDecoder final : public IVideoDecoder {
public:
    FfmpegVideoDecoder();
    ~FfmpegVideoDecoder() override;
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    std::unique_ptr<IVideoStream> Open(const std::string& path, std::string& error) override;

private:
    std::jthread mOpening;
};

} // namespace hv
