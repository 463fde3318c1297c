#pragma once
// IImageDecoder on SDL_image: PNG, JPEG and SVG (rasterised at the size asked for). SDL_image's SVG reader keeps
// only shapes, hex colours and gradients: our art sticks to those.
#include "engine/platform/ImageDecoder.h"

namespace hv {

class SdlImageDecoder final : public IImageDecoder {
public:
    static constexpr int kMaxSide = 16384; // larger pictures are refused rather than allocated

    std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i size = {}) override;
    bool IsVector(std::span<const uint8_t> bytes) const override;
    /// Answers only for a root element whose width and height are whole numbers of pixels.
    std::optional<Vec2i> VectorSize(std::span<const uint8_t> bytes) const override;
    /// Every call works on its own surfaces and parser: nothing is shared between calls.
    bool DecodesOnAnyThread() const override { return true; }
    /// SDL keeps an error text for every thread that used it, and frees it only when asked.
    void ThreadEnds() override;
};

} // namespace hv
