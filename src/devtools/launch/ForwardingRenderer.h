#pragma once
// A renderer that hands every call on to another one. Wrappers that watch or hold back frames derive from it and
// override only what they change.
#include "engine/platform/Renderer.h"

namespace hv {

class ForwardingRenderer : public IRenderer {
public:
    explicit ForwardingRenderer(IRenderer& inner) : mInner(inner) {}
    TextureId CreateTexture(int w, int h, const uint8_t* pixels) override { return mInner.CreateTexture(w, h, pixels); }
    void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) override {
        mInner.UpdateTexture(tex, x, y, w, h, pixels);
    }
    void DestroyTexture(TextureId tex) override { mInner.DestroyTexture(tex); }
    Vec2i TextureSize(TextureId tex) const override { return mInner.TextureSize(tex); }
    int Render(const DrawList& list, Color clear) override { return mInner.Render(list, clear); }
    std::vector<uint8_t> ReadPixels(int& w, int& h) override { return mInner.ReadPixels(w, h); }
    std::vector<TextureId> Textures() const override { return mInner.Textures(); }
    std::vector<uint8_t> ReadTexture(TextureId tex, int x, int y, int w, int h) override {
        return mInner.ReadTexture(tex, x, y, w, h);
    }

protected:
    IRenderer& Inner() const { return mInner; }

private:
    IRenderer& mInner;
};

} // namespace hv
