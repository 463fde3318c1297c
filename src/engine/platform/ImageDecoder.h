#pragma once
// Turns encoded pictures (PNG, JPEG, SVG) into pixels. Implemented by the platform layer.
//
// Contract:
// - Output is RGBA8, straight alpha, rows top to bottom.
// - `size` matters only for vector pictures: {0, 0} rasterises at the picture's own size, anything else at that
//   size in pixels. Bitmaps always come at their own size (the GPU scales them).
// - Bytes that are not a picture, or are damaged, give nothing. They never crash and never throw.
#include "engine/Math.h"
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hv {

struct DecodedImage {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

class IImageDecoder {
public:
    virtual ~IImageDecoder() = default;
    virtual std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i size = {}) = 0;
    /// True when the bytes look like a vector picture, which is worth rasterising again at a new size.
    virtual bool IsVector(std::span<const uint8_t> bytes) const = 0;
    /// The size in pixels a vector picture declares, read without rasterising it. Nothing when the decoder cannot
    /// tell for certain: the caller then rasterises the picture at its own size to learn it.
    virtual std::optional<Vec2i> VectorSize(std::span<const uint8_t> bytes) const {
        (void)bytes;
        return std::nullopt;
    }
    /// True when Decode may run on another thread while the main thread calls it too.
    virtual bool DecodesOnAnyThread() const { return false; }
    /// Called by a thread other than the main one, after its last Decode: what the decoder keeps for that thread
    /// goes with it.
    virtual void ThreadEnds() {}
};

} // namespace hv
