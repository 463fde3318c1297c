#pragma once
// IRenderer on SDL's 2D renderer: each draw-list batch is one SDL_RenderGeometryRaw call, with its clip rectangle.
// Textures are RGBA8 with straight alpha and linear filtering.
//
// With a screen, frames go to the back buffer; ReadPixels draws the last frame again there and reads it before it
// is presented, so screenshots do not depend on what a driver keeps after presenting. Headless (no display), the
// back buffer keeps the size the window was created with, so frames are drawn into a texture that follows the
// window's pixel size instead, and ReadPixels reads that.
#include "engine/platform/Renderer.h"
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace hv {

class SdlRenderer final : public IRenderer {
public:
    /// Takes ownership of the renderer, not of the window it draws to.
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, bool headless);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    TextureId CreateTexture(int w, int h, const uint8_t* pixels) override;
    void UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) override;
    void DestroyTexture(TextureId tex) override;
    Vec2i TextureSize(TextureId tex) const override;
    int Render(const DrawList& list, Color clear) override;
    std::vector<uint8_t> ReadPixels(int& w, int& h) override;
    std::vector<TextureId> Textures() const override;
    /// Copies the rectangle into a scratch target without blending and reads that; the frame's target is kept.
    std::vector<uint8_t> ReadTexture(TextureId tex, int x, int y, int w, int h) override;

    /// Waits until the GPU has drawn everything submitted (a headless frame ends with it).
    void Finish();

private:
    int Draw(const DrawList& list, Color clear);
    bool UseFrameTarget();
    int Submit(SDL_Texture* tex, const Vertex* v, uint32_t nv, const int* idx, uint32_t ni);

    SDL_Renderer* mRenderer;
    SDL_Window* mWindow;
    bool mHeadless;
    SDL_Texture* mFrame = nullptr; // headless only
    Vec2i mFrameSize;
    std::unordered_map<TextureId, SDL_Texture*> mTextures;
    TextureId mNextId = 1;
    std::vector<Vertex> mScratch;
    DrawList mLast;
    Color mLastClear{0, 0, 0, 1};
};

} // namespace hv
