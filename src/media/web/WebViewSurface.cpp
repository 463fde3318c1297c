/*
 * Draws the newest page frame as a textured quad and sends input back to the page over the bridge.
 * ShowFrame only decodes and keeps the pixels; Draw uploads them, so several frames between two
 * draws cost one upload. Place stores window pixels, which ApplyPlacement turns into canvas units,
 * again from OnLateFrame whenever the scale has changed. Input positions go the opposite way,
 * through ToPage.
 */
#include "media/web/WebViewSurface.h"

#include "base/Base64.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "media/web/WebViewPlugin.h"
#include "media/web/WebViewServices.h"

#include <cmath>

namespace hv {
namespace {

void Call(const char* method, const Json& args) {
    IPluginBridge* bridge = WebViewServices::Bridge();
    // With no bridge or no plugin the input is dropped silently, so the handlers below need no
    // check of their own.
    if (!bridge || !bridge->HasPlugin(WebViewPlugin::GoName)) return;
    try {
        bridge->Call(WebViewPlugin::GoName, method, args);
    } catch (const BridgeError& error) {
        // input to a page that has gone is simply lost
        LogDebug("WebView", "input dropped: {}", error.what());
    }
}

} // namespace

void WebViewSurface::Place(int left, int top, int right, int bottom) {
    int margins[4] = {left, top, right, bottom};
    // Equal margins may be skipped only once they have been applied; a placed scale of 0 means
    // they have not reached the rectangle yet.
    if (std::equal(margins, margins + 4, mMargins) && mPlacedScale > 0) return;
    std::copy(margins, margins + 4, mMargins);
    // The zero gets ApplyPlacement past its same-scale test, which would otherwise ignore new
    // margins at an unchanged scale.
    mPlacedScale = 0;
    ApplyPlacement();
}

void WebViewSurface::OnLateFrame() { ApplyPlacement(); }

void WebViewSurface::ApplyPlacement() {
    float scale = Engine::Get().GetUi().PixelsPerUnit();
    if (scale <= 0 || scale == mPlacedScale) return;
    mPlacedScale = scale;
    // The stored order is left, top, right, bottom, but the call passes left, bottom, right, top.
    // At scale 2, margins of 100, 40, 100, 60 go out as 50, 30, 50, 20.
    Obj().SetMargins(mMargins[0] / scale, mMargins[3] / scale, mMargins[2] / scale, mMargins[1] / scale);
}

void WebViewSurface::ShowFrame(const std::string& base64) {
    IImageDecoder* decoder = WebViewServices::Decoder();
    auto bytes = Base64Decode(base64);
    if (!decoder || !bytes) return;
    auto image = decoder->Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    // Every check stands before the first write, so the pixels and the frame size always belong to
    // the same picture.
    if (!image || image->w <= 0 || image->h <= 0) return;
    mPixels = std::move(image->rgba);
    mFrameW = image->w;
    mFrameH = image->h;
    mUploaded = false;
    Engine::Get().GetWorld().MarkDirty();
}

void WebViewSurface::Upload() {
    if (mUploaded) return;
    IRenderer* renderer = Engine::Get().GetUi().Renderer();
    if (!renderer || mPixels.empty()) return;
    // A texture is updated in place only while the frame keeps its size; after a resize the old
    // one is destroyed and a new one made.
    if (mTexture && (mTextureW != mFrameW || mTextureH != mFrameH)) {
        renderer->DestroyTexture(mTexture);
        mTexture = 0;
    }
    if (!mTexture) {
        mTexture = renderer->CreateTexture(mFrameW, mFrameH, mPixels.data());
        mTextureW = mFrameW;
        mTextureH = mFrameH;
    } else {
        renderer->UpdateTexture(mTexture, 0, 0, mFrameW, mFrameH, mPixels.data());
    }
    mUploaded = true;
}

void WebViewSurface::Draw(DrawContext& ctx) {
    Upload();
    if (!mTexture) return;
    Vec2 corners[4];
    PixelCorners(ctx, corners); // lower left, upper left, upper right, lower right
    // Pixel y grows downwards here, so the height is lower minus upper: corners at y 20 and 320
    // give 300.
    Rect r{corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
    ctx.list.AddQuad(mTexture, r, Rect{0, 0, 1, 1}, Color{1, 1, 1, ctx.alpha});
}

void WebViewSurface::OnDestroyed() {
    // The engine may already be gone at shutdown; then there is no renderer to ask and the handle
    // is just forgotten.
    if (IRenderer* renderer = Engine::Exists() ? Engine::Get().GetUi().Renderer() : nullptr; renderer && mTexture)
        renderer->DestroyTexture(mTexture);
    mTexture = 0;
}

Vec2i WebViewSurface::ToPage(Vec2 canvas) const {
    Vec2 corners[4];
    Obj().CanvasCorners(corners);
    float scale = Engine::Get().GetUi().PixelsPerUnit();
    // Page positions count from the upper left corner with y downwards, while canvas y grows
    // upwards, hence the swapped subtraction. With that corner at (-200, 300) and scale 2, the
    // canvas point (-150, 280) becomes (100, 40).
    return {static_cast<int>(std::lround((canvas.x - corners[1].x) * scale)),
            static_cast<int>(std::lround((corners[1].y - canvas.y) * scale))};
}

void WebViewSurface::Pointer(const char* kind, Vec2 canvas) {
    Vec2i at = ToPage(canvas);
    auto args = Json::MakeArray();
    args.PushText(kind);
    args.Push(Json::FromInt(at.x));
    args.Push(Json::FromInt(at.y));
    Call("_WebViewPluginPointer", args);
}

void WebViewSurface::OnPointerDown(const PointerEvent& e) {
    Engine::Get().GetUi().SetFocus(Ref<Component>(this));
    Pointer("down", e.position);
}

void WebViewSurface::OnPointerUp(const PointerEvent& e) { Pointer("up", e.position); }

bool WebViewSurface::OnBeginDrag(const PointerEvent& e) {
    Pointer("move", e.position);
    return true;
}

void WebViewSurface::OnDrag(const PointerEvent& e) { Pointer("move", e.position); }

bool WebViewSurface::OnScroll(const PointerEvent& e) {
    Vec2i at = ToPage(e.position);
    auto args = Json::MakeArray();
    args.Push(Json::FromInt(at.x));
    args.Push(Json::FromInt(at.y));
    // The sign is turned round and the fraction cut off after scaling: a wheel y of 1 sends -40,
    // and 0.5 sends -20.
    args.Push(Json::FromInt(static_cast<int>(-e.wheel.x * kWheelPixels)));
    args.Push(Json::FromInt(static_cast<int>(-e.wheel.y * kWheelPixels)));
    Call("_WebViewPluginWheel", args);
    return true;
}

bool WebViewSurface::OnKey(const InputEvent& e) {
    if (e.key == "Escape" || e.type != InputEvent::Type::KeyDown) return false;
    auto args = Json::MakeArray();
    args.PushText(e.key);
    Call("_WebViewPluginKey", args);
    return true;
}

void WebViewSurface::OnText(const std::string& text) {
    auto args = Json::MakeArray();
    args.PushText(text);
    Call("_WebViewPluginText", args);
}

} // namespace hv
