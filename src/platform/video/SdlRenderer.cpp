#include "platform/video/SdlRenderer.h"
#include "engine/draw/FrameProfile.h"
#include <SDL.h>
#include <cmath>

namespace hv {

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32; // bytes R, G, B, A in memory on every host

SDL_Rect ToSdl(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Clamped first, so never negative: adding a half rounds to nearest.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, bool headless)
    : mRenderer(renderer), mWindow(window), mHeadless(headless) {
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    // Read by every texture made after it. Set once, here: the sound device opens on a thread of its own once the
    // window is made, and SDL's hints are not to be changed beside it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, tex] : mTextures)
        SDL_DestroyTexture(tex);
    if (mFrame) SDL_DestroyTexture(mFrame);
    SDL_DestroyRenderer(mRenderer);
}

TextureId SdlRenderer::CreateTexture(int w, int h, const uint8_t* pixels) {
    profile::Scope scope(profile::Phase::Upload);
    SDL_Texture* tex = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        SDL_Log("texture %dx%d: %s", w, h, SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (pixels) SDL_UpdateTexture(tex, nullptr, pixels, w * 4);
    TextureId id = mNextId++;
    mTextures.emplace(id, tex);
    return id;
}

void SdlRenderer::UpdateTexture(TextureId tex, int x, int y, int w, int h, const uint8_t* pixels) {
    profile::Scope scope(profile::Phase::Upload);
    auto it = mTextures.find(tex);
    if (it == mTextures.end() || !pixels) return;
    SDL_Rect r{x, y, w, h};
    SDL_UpdateTexture(it->second, &r, pixels, w * 4);
}

void SdlRenderer::DestroyTexture(TextureId tex) {
    auto it = mTextures.find(tex);
    if (it == mTextures.end()) return;
    SDL_DestroyTexture(it->second);
    mTextures.erase(it);
}

Vec2i SdlRenderer::TextureSize(TextureId tex) const {
    auto it = mTextures.find(tex);
    if (it == mTextures.end()) return {};
    Vec2i size;
    SDL_QueryTexture(it->second, nullptr, nullptr, &size.x, &size.y);
    return size;
}

std::vector<TextureId> SdlRenderer::Textures() const {
    std::vector<TextureId> ids;
    ids.reserve(mTextures.size());
    for (const auto& entry : mTextures)
        ids.push_back(entry.first);
    return ids;
}

std::vector<uint8_t> SdlRenderer::ReadTexture(TextureId tex, int x, int y, int w, int h) {
    auto it = mTextures.find(tex);
    if (it == mTextures.end() || w <= 0 || h <= 0) return {};
    SDL_Texture* scratch = SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch) return {};
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    const SDL_Rect from{x, y, w, h};
    // Copied as it is: no blending, and at one texel a pixel the filter leaves every value as it stands.
    SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_NONE);
    const bool read = SDL_SetRenderTarget(mRenderer, scratch) == 0 && SDL_RenderSetClipRect(mRenderer, nullptr) == 0 &&
                      SDL_RenderCopy(mRenderer, it->second, &from, nullptr) == 0 &&
                      SDL_RenderReadPixels(mRenderer, nullptr, kFormat, pixels.data(), w * 4) == 0;
    SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(mRenderer, target);
    SDL_DestroyTexture(scratch);
    if (!read) pixels.clear();
    return pixels;
}

int SdlRenderer::Submit(SDL_Texture* tex, const Vertex* v, uint32_t nv, const int* idx, uint32_t ni) {
    constexpr int kStride = sizeof(Vertex);
    return SDL_RenderGeometryRaw(mRenderer, tex, &v->x, kStride, reinterpret_cast<const SDL_Color*>(&v->rgba), kStride,
                                 tex ? &v->u : nullptr, kStride, static_cast<int>(nv), idx, static_cast<int>(ni),
                                 sizeof(int));
}

bool SdlRenderer::UseFrameTarget() {
    Vec2i size;
    SDL_GetWindowSizeInPixels(mWindow, &size.x, &size.y);
    if (!mFrame || !(size == mFrameSize)) {
        if (mFrame) SDL_DestroyTexture(mFrame);
        mFrame =
            SDL_CreateTexture(mRenderer, kFormat, SDL_TEXTUREACCESS_TARGET, std::max(1, size.x), std::max(1, size.y));
        mFrameSize = size;
        if (!mFrame) {
            SDL_Log("frame target %dx%d: %s", size.x, size.y, SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(mFrame, SDL_BLENDMODE_NONE);
    }
    return SDL_SetRenderTarget(mRenderer, mFrame) == 0;
}

int SdlRenderer::Draw(const DrawList& list, Color clear) {
    if (mHeadless) UseFrameTarget();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    SDL_RenderClear(mRenderer);
    const std::vector<Vertex>& verts = list.Vertices();
    const std::vector<int>& indices = list.Indices();
    int calls = 0;
    bool clipped = false;
    Rect clip;
    for (const DrawBatch& b : list.Batches()) {
        if (b.indexCount == 0) continue;
        if (b.clipped != clipped || (b.clipped && !(b.clip == clip))) {
            SDL_Rect r = ToSdl(b.clip);
            SDL_RenderSetClipRect(mRenderer, b.clipped ? &r : nullptr);
            clipped = b.clipped;
            clip = b.clip;
        }
        SDL_Texture* tex = nullptr;
        if (b.texture != 0) {
            auto it = mTextures.find(b.texture);
            if (it == mTextures.end()) continue; // a stale id draws nothing rather than white boxes
            tex = it->second;
        }
        const Vertex* v = verts.data() + b.firstVertex;
        const int* idx = indices.data() + b.firstIndex;
        if (Submit(tex, v, b.vertexCount, idx, b.indexCount) != 0 && tex) {
            // SDL refuses the whole batch for one texture coordinate outside 0..1 (rounding can put one there):
            // draw it clamped rather than not at all.
            mScratch.assign(v, v + b.vertexCount);
            for (Vertex& c : mScratch) {
                c.u = std::clamp(c.u, 0.f, 1.f);
                c.v = std::clamp(c.v, 0.f, 1.f);
            }
            if (Submit(tex, mScratch.data(), b.vertexCount, idx, b.indexCount) != 0)
                SDL_Log("draw batch: %s", SDL_GetError());
        }
        ++calls;
    }
    return calls;
}

int SdlRenderer::Render(const DrawList& list, Color clear) {
    profile::Scope scope(profile::Phase::Render);
    int calls = Draw(list, clear);
    if (mHeadless) {
        // Nobody sees a headless back buffer: the frame stays in its texture. With no buffer swap to pace it, a
        // software driver queues frame after frame and holds their memory; so, as a swap would, wait until the
        // frame is drawn. The next frame's logic then runs on its own, and a measured frame splits cleanly into
        // the client's work and the drawing.
        SDL_RenderFlush(mRenderer);
        Finish();
        return calls;
    }
    SDL_RenderPresent(mRenderer);
    mLast = list;
    mLastClear = clear;
    return calls;
}

void SdlRenderer::Finish() {
    uint8_t pixel[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(mRenderer, &one, kFormat, pixel, 4);
}

std::vector<uint8_t> SdlRenderer::ReadPixels(int& w, int& h) {
    w = h = 0;
    if (mHeadless) {
        if (!mFrame || !UseFrameTarget()) return {};
        w = mFrameSize.x;
        h = mFrameSize.y;
    } else {
        if (SDL_GetRendererOutputSize(mRenderer, &w, &h) != 0 || w <= 0 || h <= 0) return {};
        Draw(mLast, mLastClear);
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(mRenderer, nullptr, kFormat, pixels.data(), w * 4) != 0) {
        SDL_Log("read pixels: %s", SDL_GetError());
        w = h = 0;
        return {};
    }
    return pixels;
}

} // namespace hv
