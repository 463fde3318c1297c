#pragma once
// IVideoDecoder on libavformat and libavcodec, scaled to RGBA with libswscale (see VideoDecoder.h for the contract).
// The libraries are opened when first needed, not when the program starts; OpenLibrariesAhead() has them opened on a
// thread of the decoder's own before that.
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
    /// Starts opening the libraries on the decoder's thread, once: the first Open then finds them ready, or waits
    /// for that thread to finish. Without it, the first Open opens them itself.
    void OpenLibrariesAhead();

private:
    std::jthread mOpening;
};

} // namespace hv
