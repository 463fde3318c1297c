#pragma once
// Video clips decoded into pictures, one frame at a time. Implemented by the platform layer.
//
// Contract:
// - Open() reads the container's header; a file that is missing or holds no video stream gives nothing and a reason.
// - Next() hands out the frames in presentation order as RGBA8, rows top to bottom, each with its time in seconds
//   from the start; false at the end and for good after a damaged packet that cannot be decoded past.
// - No sound: a clip's sound track, if any, is not read.
#include "engine/Math.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct VideoFrame {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    double seconds = 0;
};

class IVideoStream {
public:
    virtual ~IVideoStream() = default;
    virtual bool Next(VideoFrame& out) = 0;
    virtual Vec2i Size() const = 0;
    virtual double FramesPerSecond() const = 0;
    /// As the container states it; 0 when it does not.
    virtual double Duration() const = 0;
};

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;
    virtual std::unique_ptr<IVideoStream> Open(const std::string& path, std::string& error) = 0;
};

} // namespace hv
