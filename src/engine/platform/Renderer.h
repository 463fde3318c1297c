#pragma once
// The GPU side: textures and submitting a frame. Implemented by the platform layer.
#include "engine/draw/DrawList.h"
#include <cstdint>
#include <vector>

namespace hv {

class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// RGBA8, straight alpha, rows top to bottom. `pixels` may be null for an empty texture.
    virtual TextureId CreateTexture(int w, int h, const uint8_t* pixels) = 0;
    virtual void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) = 0;
    virtual void DestroyTexture(TextureId tex) = 0;
    virtual Vec2i TextureSize(TextureId tex) const = 0;
    /// Draws the list over a cleared frame and presents it. Returns the number of GPU draw calls made.
    virtual int Render(const DrawList& list, Color clear) = 0;
    /// The last presented frame as RGBA8, rows top to bottom.
    virtual std::vector<uint8_t> ReadPixels(int& w, int& h) = 0;

    // For measuring tools, which copy what a frame uses into another program; a renderer that cannot read its
    // textures back gives nothing.
    /// Every texture alive.
    virtual std::vector<TextureId> Textures() const { return {}; }
    /// The rectangle's pixels of the texture as RGBA8, straight alpha, rows top to bottom; empty when it cannot.
    virtual std::vector<uint8_t> ReadTexture(TextureId /*tex*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/) {
        return {};
    }
};

} // namespace hv
