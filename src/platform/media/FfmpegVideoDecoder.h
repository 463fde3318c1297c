#pragma once
// IVideoDecoder on libavformat and libavcodec, scaled to RGBA with libswscale (see VideoDecoder.h for the contract).
#include "engine/platform/VideoDecoder.h"

namespace hv {

class FfmpegVideoDecoder final : public IVideoDecoder {
public:
    std::unique_ptr<IVideoStream> Open(const std::string& path, std::string& error) override;
};

} // namespace hv
