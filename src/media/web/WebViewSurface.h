#pragma once
// Where the web page shows on desktop: the newest frame of the page as a texture, inside the web view's margins,
// with the pointer, the wheel and the keys passed on to the page.
//
// Contract:
//  - Place() takes the margins in window pixels; the rectangle follows the window's size.
//  - ShowFrame() decodes a Base64 picture through the platform's decoder; a frame that does not decode is dropped
//    and the last good one stays.
//  - A press gives the page the key focus; Escape is left to the back key.
#include "engine/Ui.h"

#include <cstdint>
#include <vector>

namespace hv {

class WebViewSurface final : public Graphic, public IPointerHandler, public IKeyHandler {
public:
    static constexpr int kWheelPixels = 40; // one wheel step, in page pixels

    void Place(int left, int top, int right, int bottom);
    void ShowFrame(const std::string& base64);
    /// The last decoded frame, RGBA, as the page sent it.
    int FrameWidth() const { return mFrameW; }
    int FrameHeight() const { return mFrameH; }

    void Draw(DrawContext& ctx) override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override {}
    bool OnScroll(const PointerEvent& e) override;
    bool OnKey(const InputEvent& e) override;
    void OnText(const std::string& text) override;

private:
    Vec2i ToPage(Vec2 canvas) const;
    void Pointer(const char* kind, Vec2 canvas);
    void ApplyPlacement();
    void Upload();

    int mMargins[4] = {0, 0, 0, 0}; // left, top, right, bottom
    float mPlacedScale = 0;
    std::vector<uint8_t> mPixels;
    int mFrameW = 0, mFrameH = 0;
    uint32_t mTexture = 0;
    int mTextureW = 0, mTextureH = 0;
    bool mUploaded = true;
};

} // namespace hv
