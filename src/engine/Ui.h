#pragma once
// The one widget tree: canvases at the roots of scene objects, graphics below them, and pointer and key input.
//
// A Canvas fills the window. Its units are reference pixels: the reference size (1334x750, turned to 750x1334 for
// a portrait window) is scaled to fit inside the window, never cropped, and the canvas takes the whole window in
// those units. Canvases draw by sorting order, their graphics in tree order. Input goes to the topmost graphic
// under the pointer that takes rays, then up the tree to the first component that handles that event.
#include "engine/Callback.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/draw/DrawList.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class IRenderer;
class IWindow;
class LayoutElement;
struct InputEvent;

struct PointerEvent {
    Vec2 position; // canvas units of the receiving canvas
    Vec2 pressPosition;
    Vec2 delta; // since the last drag event, in canvas units
    Vec2 wheel;
    int pointer = 0;
    bool dragging = false;
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    /// Answer true to take the drag; a handler that takes it receives OnDrag and OnEndDrag.
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Answer true when the wheel was used.
    virtual bool OnScroll(const PointerEvent&) { return false; }
};

class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    /// Answer true when the key was used. Text arrives through OnText.
    virtual bool OnKey(const InputEvent& e) = 0;
    virtual void OnText(const std::string& text) {}
    virtual void OnFocusLost() {}
};

class Ui {
public:
    Ui() = default;
    void SetTargets(IWindow* window, IRenderer* renderer);
    IRenderer* Renderer() const { return mRenderer; }
    IWindow* Window() const { return mWindow; }
    /// The window size in pixels (the reference size when there is no window).
    Vec2i ScreenPixels() const;
    /// Where the pointer was last pressed, moved or released, in canvas units of `canvas`.
    Vec2 PointerPosition(const Ref<Canvas>& canvas) const { return MakeEvent(canvas, mLastPixel).position; }
    void SetScreenPixels(Vec2i size); // without a window: tests and the headless driver

    void HandleEvent(const InputEvent& e);
    /// Lays out every canvas if anything changed.
    void Layout(bool force = false);
    /// Builds the draw list and renders it if anything changed. Returns whether a frame was drawn.
    bool Draw(bool force = false);
    /// With drawing off, Draw still takes in new pictures and lays out, but builds and renders nothing unless
    /// forced (a screenshot): for a scripted run that looks at the screen only at moments of its choosing. The
    /// first Draw with drawing on again builds the list if anything changed while it was off.
    void SetDrawing(bool on) { mDrawing = on; }
    /// Runs at the start of every Draw, with its `force`; answering true (something new to show) redraws.
    void SetBeforeDraw(std::function<bool(bool force)> hook) { mBeforeDraw = std::move(hook); }
    /// Which textures plain geometry may share a draw call with (see DrawList::MergeBatches).
    void SetPlainTexels(PlainTexels plain) { mPlainTexels = std::move(plain); }
    const DrawList& LastDrawList() const;

    /// Topmost raycast target under a pixel position, or empty.
    Ref<Object> HitTest(Vec2 pixel);
    /// Whether a tap at the object's centre would reach the object (not covered, not disabled).
    bool IsReachable(const Ref<Object>& o, Vec2* pixel = nullptr);

    void SetFocus(Ref<Component> keyHandler);
    Ref<Component> Focus() const { return mFocus; }
    /// The device back key (Escape) when no focused field used it.
    Event<> onBack;
    Event<const std::string&> onKey; // every key, after the focus had its turn

    float PixelsPerUnit() const;

    /// The system clipboard through the window; without one (tests, the headless driver), a clipboard of this
    /// tree's own, so that what one engine copied is never pasted into the next.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// The layout components of this tree and the frame their layout last ran in. LayoutElement keeps them; they
    /// live here so that they end with the engine: a new engine in the same process (the driver's restart) starts
    /// with none and lays out its first frame whatever frame number the last one ended on.
    struct LayoutEntry {
        Ref<LayoutElement> element;
        int depth = 0;
    };
    struct LayoutRegistry {
        std::vector<LayoutEntry> elements;
        uint64_t lastFrame = ~uint64_t(0);
    };
    LayoutRegistry& Layouts() { return mLayouts; }

private:
    struct Hit {
        Ref<Object> object;
        Ref<Canvas> canvas;
    };
    /// A raycast target as last laid out, in drawing order.
    struct HitEntry {
        Ref<Object> object;
        Ref<Canvas> canvas;
        Vec2 corners[4]; // pixels
        Rect clip;
        bool clipped = false;
    };
    /// Made when input first asks after a layout (HitAt, IsReachable), laying out what changed first.
    void BuildHits();
    std::vector<HitEntry> mHits;
    bool mHitsStale = true;
    void CollectCanvases(std::vector<Ref<Canvas>>& out) const;
    Hit HitAt(Vec2 pixel);
    template <class F> void Bubble(Ref<Object> from, F&& fn);
    PointerEvent MakeEvent(const Ref<Canvas>& c, Vec2 pixel) const;

    IWindow* mWindow = nullptr;
    IRenderer* mRenderer = nullptr;
    Vec2i mScreen{1334, 750};
    std::unique_ptr<DrawList> mList;
    std::function<bool(bool)> mBeforeDraw;
    PlainTexels mPlainTexels;
    bool mDrawing = true;
    bool mUndrawn = false; // a change came while drawing was off and is not in the list yet
    bool mLaidOut = false;
    uint64_t mLaidChanges = 0; // the world's change count and the window size at the last layout
    Vec2i mLaidPixels;

    // Pointer state.
    Ref<Object> mPressed, mHover, mDragTarget;
    Ref<Canvas> mPressCanvas;
    Vec2 mPressPixel, mLastPixel;
    bool mDragging = false;
    Ref<Component> mFocus;

    std::string mClipboard; // without a window
    LayoutRegistry mLayouts;
};

} // namespace hv
