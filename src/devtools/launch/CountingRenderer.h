#pragma once
// A renderer that passes everything on and counts the frames it submits, so that the client can tell whether a
// frame was drawn (an unchanged screen is not drawn again). With presenting off it still counts every frame and
// keeps the textures, but hands no frame to the screen: a scripted run that nobody watches spends most of its time
// rasterising otherwise.
#include "engine/platform/Renderer.h"

namespace hv {

class CountingRenderer final : public IRenderer {
public:
    explicit CountingRenderer(IRenderer& inner) : mInner(inner) {}
    TextureId CreateTexture(int w, int h, const uint8_t* pixels) override { return mInner.CreateTexture(w, h, pixels); }
    void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) override {
        mInner.UpdateTexture(tex, x, y, w, h, pixels);
    }
    void DestroyTexture(TextureId tex) override { mInner.DestroyTexture(tex); }
    Vec2i TextureSize(TextureId tex) const override { return mInner.TextureSize(tex); }
    int Render(const DrawList& list, Color clear) override {
        ++mFrames;
        return mPresenting ? mInner.Render(list, clear) : 0;
    }
    std::vector<uint8_t> ReadPixels(int& w, int& h) override { return mInner.ReadPixels(w, h); }
    int Frames() const { return mFrames; }
    bool Presenting() const { return mPresenting; }
    void SetPresenting(bool on) { mPresenting = on; }

private:
    IRenderer& mInner;
    int mFrames = 0;
    bool mPresenting = true;
};

} // namespace hv
