/*
 * Lays out the canvases, draws them and turns window input into calls on components. Layout runs
 * when forced or when the world's change count or the screen size differs from last time, and
 * marks the hit list stale; BuildHits remakes that list, in drawing order, when input needs it.
 * HandleEvent finds the object under the pointer through HitAt and passes the event up its parents
 * through Bubble, keeping press, drag, hover and focus between events. Pointer pixels grow
 * downward but event positions grow upward in canvas units, so MakeEvent flips y.
 */
#include "engine/Ui.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/FrameProfile.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include <algorithm>

namespace hv {

namespace {
// In screen pixels, whatever the canvas scale. A press that travels less than this can still end
// as a click.
constexpr float kDragThresholdPx = 10;
const Color kClear = Color::Rgb(0x1A0B2E);

// Compares the side of p against each edge by the sign of a cross product; p is outside once two
// edges disagree. Zero means p is on the edge's line and decides nothing, so the border counts as
// inside. For the square (0,0), (10,0), (10,10), (0,10), the point (5,5) gives 50 for each edge,
// while (15,5) gives 50 and then -50.
bool InsideQuad(const Vec2 (&q)[4], Vec2 p) {
    // Convex quad, either winding.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return true;
}

// An upright box around the quad, so a rotated clip cuts by its bounding box and not by its own
// outline.
Rect PixelBounds(const Vec2 (&q)[4]) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (auto& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void Ui::SetTargets(IWindow* window, IRenderer* renderer) {
    mWindow = window;
    mRenderer = renderer;
    // Gives ScreenPixels a size to answer with after the window is taken away.
    if (window) mScreen = window->PixelSize();
    Engine::Get().GetWorld().MarkDirty();
}

Vec2i Ui::ScreenPixels() const { return mWindow ? mWindow->PixelSize() : mScreen; }

void Ui::SetScreenPixels(Vec2i size) {
    mScreen = size;
    if (mWindow) mWindow->SetSize(size);
    Engine::Get().GetWorld().MarkDirty();
}

std::string Ui::Clipboard() const { return mWindow ? mWindow->Clipboard() : mClipboard; }

void Ui::SetClipboard(const std::string& text) {
    if (mWindow)
        mWindow->SetClipboard(text);
    else
        mClipboard = text;
}

// The smaller ratio wins, so that the whole reference fits the screen. At 1500 x 2001 pixels the
// ratios are 2 and 1.5, and the answer is 1.5. A square screen counts as landscape.
float Ui::PixelsPerUnit() const {
    Vec2i px = ScreenPixels();
    bool portrait = px.y > px.x;
    float rw = portrait ? 750.f : 1334.f, rh = portrait ? 1334.f : 750.f;
    return std::min(px.x / rw, px.y / rh);
}

void Ui::CollectCanvases(std::vector<Ref<Canvas>>& out) const {
    for (auto& root : Engine::Get().GetWorld().Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (auto& c : root->GetAll<Canvas>())
            if (c->Enabled()) out.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order in which they were collected.
    // Drawing and hit testing both rely on this one order: the last canvas is painted on top and
    // is hit first.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->sortingOrder < b->sortingOrder; });
}

void Ui::Layout(bool force) {
    World& world = Engine::Get().GetWorld();
    Vec2i px = ScreenPixels();
    // Nothing marked since the last layout, on a window of the same size: every rectangle and hit is still right.
    if (!force && mLaidOut && world.Changes() == mLaidChanges && px == mLaidPixels) return;
    profile::Scope scope(profile::Phase::Layout);
    mLaidOut = true;
    // Noted before the work starts, so a change counted while the layout runs makes the next call
    // lay out again.
    mLaidChanges = world.Changes();
    mLaidPixels = px;
    std::vector<Ref<Canvas>> canvases;
    CollectCanvases(canvases);
    for (auto& c : canvases) {
        // With keepShape a canvas stays in the orientation of its own reference. Otherwise it
        // follows the screen, and the sides of the reference are swapped to match.
        bool portrait = c->keepShape ? c->reference.y > c->reference.x : px.y > px.x;
        Vec2 ref = portrait ? Vec2{std::min(c->reference.x, c->reference.y), std::max(c->reference.x, c->reference.y)}
                            : Vec2{std::max(c->reference.x, c->reference.y), std::min(c->reference.x, c->reference.y)};
        // The reference fits whole and the spare length becomes extra units. A 750 x 1334
        // reference on 1500 x 3000 pixels has ratios of 2 and about 2.25, so the scale is 2 and
        // the canvas measures 750 x 1500 units.
        c->mScale = std::min(px.x / ref.x, px.y / ref.y);
        c->mUnits = {px.x / c->mScale, px.y / c->mScale};
        c->Obj().Layout({0, 0, c->mUnits.x, c->mUnits.y}, Affine{});
    }
    // Most layouts (every frame of a scroll or a tween) are drawn without a pointer event in between: the hit list
    // is made when input first asks for it.
    mHitsStale = true;
}

void Ui::BuildHits() {
    // Input is taken as the screen is now: what changed since the last layout is laid out first.
    Layout();
    if (!mHitsStale) return;
    mHitsStale = false;
    auto& hits = mHits;
    hits.clear();
    const Vec2i px = ScreenPixels();
    std::vector<Ref<Canvas>> canvases;
    CollectCanvases(canvases);
    for (auto& c : canvases) {
        Object& root = c->Obj();
        // The hit list, in drawing order.
        DrawList scratch;
        // Nothing is drawn into scratch. The context is needed for ToPixels, so that hits are
        // converted to pixels as drawing does it.
        DrawContext ctx{scratch, c->mScale, static_cast<float>(px.y)};
        struct Frame {
            const Object* o;
            Rect clip;
            bool clipped;
            bool blocks;
        };
        std::vector<Frame> stack{{&root, {}, false, true}};
        while (!stack.empty()) {
            Frame f = stack.back();
            stack.pop_back();
            const Object* o = f.o;
            // Children are pushed further down, so skipping an object here drops its whole
            // subtree, as in Draw.
            if (!o->ActiveSelf() || o->IsDestroying()) continue;
            const Object::WidgetParts& parts = o->Parts();
            bool blocks = f.blocks;
            // Handed down to the children and never turned on again: a group that blocks raycasts
            // cannot undo a parent group that does not.
            if (parts.group && parts.group->Enabled() && !parts.group->blocksRaycasts) blocks = false;
            Rect clip = f.clip;
            bool clipped = f.clipped;
            Vec2 corners[4], pc[4];
            o->CanvasCorners(corners);
            for (int i = 0; i < 4; ++i)
                pc[i] = ctx.ToPixels(corners[i]);
            if (parts.clip && parts.clip->Enabled()) {
                Rect r = PixelBounds(pc);
                // Nested clips narrow each other. The object's own entry carries its own clip too,
                // which cuts nothing from it, as the box encloses its quad.
                clip = clipped ? clip.Intersect(r) : r;
                clipped = true;
            }
            if (blocks)
                for (Graphic* g : parts.graphics)
                    if (g->Enabled() && g->raycastTarget) {
                        HitEntry h{const_cast<Object*>(o), c, {pc[0], pc[1], pc[2], pc[3]}, clip, clipped};
                        hits.push_back(h);
                        // The graphics of an object share its corners, so one entry is enough.
                        break;
                    }
            // Pushed last to first, so that they come off the stack first to last: the parent,
            // child 0 with everything below it, then child 1. HitAt needs this order to find the
            // topmost object.
            for (size_t i = o->mChildren.size(); i-- > 0;)
                stack.push_back({o->mChildren[i].get(), clip, clipped, blocks});
        }
    }
}

bool Ui::Draw(bool force) {
    World& world = Engine::Get().GetWorld();
    // Runs before the dirty test, so that a change it reports is drawn in this same call.
    if (mBeforeDraw && mBeforeDraw(force)) world.MarkDirty();
    // mUndrawn stands for changes that were laid out while drawing was off. Their dirty mark is
    // already cleared, so without it the old picture would stay when drawing comes back on.
    if (!force && !world.IsDirty() && !mUndrawn) return false;
    if (!force && !mDrawing) {
        // The frame's logic goes on as if it had been drawn: what waits for the next change is not woken early.
        Layout();
        world.ClearDirty();
        mUndrawn = true;
        return false;
    }
    mUndrawn = false;
    profile::Scope scope(profile::Phase::DrawList);
    Layout(force);
    if (!mList) mList = std::make_unique<DrawList>();
    mList->Clear();
    Vec2i px = ScreenPixels();
    std::vector<Ref<Canvas>> canvases;
    CollectCanvases(canvases);
    for (auto& c : canvases) {
        DrawContext ctx{*mList, c->mScale, static_cast<float>(px.y)};
        // Depth first with an explicit stack; a marker entry pops the clip and alpha of its object.
        struct Frame {
            const Object* o;
            float alpha;
            bool pop;
        };
        std::vector<Frame> stack{{&c->Obj(), 1.f, false}};
        while (!stack.empty()) {
            Frame f = stack.back();
            stack.pop_back();
            if (f.pop) {
                mList->PopClip();
                continue;
            }
            const Object* o = f.o;
            if (!o->ActiveSelf() || o->IsDestroying()) continue;
            float alpha = f.alpha;
            if (const CanvasGroup* g = o->Parts().group; g && g->Enabled()) alpha *= g->alpha;
            // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25, and a subtree that has
            // faded this far is skipped whole.
            if (alpha <= 0.001f) continue;
            // One context serves the whole canvas, so alpha is set again for each object before
            // its graphics draw.
            ctx.alpha = alpha;
            // The graphics the object had when its turn came, even if drawing one adds another.
            for (size_t i = 0, n = o->Parts().graphics.size(); i < n && i < o->Parts().graphics.size(); ++i)
                if (Graphic* g = o->Parts().graphics[i]; g->Enabled()) World::Guard(g, "Draw", [&] { g->Draw(ctx); });
            bool clip = false;
            if (const Clip* cl = o->Parts().clip; cl && cl->Enabled()) {
                Vec2 corners[4], pc[4];
                o->CanvasCorners(corners);
                for (int i = 0; i < 4; ++i)
                    pc[i] = ctx.ToPixels(corners[i]);
                // Pushed after the object's own graphics have drawn, so the clip cuts just what is
                // below it.
                mList->PushClip(PixelBounds(pc));
                clip = true;
                // Lies under the children on the stack and so comes up after the last of them. It
                // must be pushed before the early exit below, or an empty clip would stay in force
                // for everything drawn later.
                stack.push_back({o, alpha, true});
                // Nothing below a clip that shows nothing (a row scrolled out of its list) can draw.
                if (const Rect* now = mList->CurrentClip(); now->w <= 0 || now->h <= 0) continue;
            }
            (void)clip;
            for (size_t i = o->mChildren.size(); i-- > 0;) {
                // As in layout: the children's fields are fetched together, not one miss at a time.
                __builtin_prefetch(&o->mChildren[i]->mActiveSelf);
                stack.push_back({o->mChildren[i].get(), alpha, false});
            }
        }
    }
    world.ClearDirty();
    mList->MergeBatches(mPlainTexels);
    // Without a renderer the list is still built, and LastDrawList can show it.
    if (mRenderer) mRenderer->Render(*mList, kClear);
    return true;
}

const DrawList& Ui::LastDrawList() const {
    // The function returns a reference, so it needs a lasting object to give before the first
    // draw.
    static DrawList empty;
    return mList ? *mList : empty;
}

Ui::Hit Ui::HitAt(Vec2 pixel) {
    BuildHits();
    auto& hits = mHits;
    for (size_t i = hits.size(); i-- > 0;) {
        auto& h = hits[i];
        if (!h.object || !h.object->ActiveInHierarchy()) continue;
        // An entry that is clipped away at this pixel lets the search go on to what lies beneath
        // it.
        if (h.clipped && !h.clip.Contains(pixel)) continue;
        if (InsideQuad(h.corners, pixel)) return {h.object, h.canvas};
    }
    return {};
}

Ref<Object> Ui::HitTest(Vec2 pixel) { return HitAt(pixel).object; }

// Answers whether a press at the centre of the object would arrive at it: the topmost hit there
// must be the object or one of its descendants. An object whose centre is covered is not reachable
// even if an edge shows, and neither is one without an entry in the hit list.
bool Ui::IsReachable(const Ref<Object>& o, Vec2* pixel) {
    if (!o || !o->ActiveInHierarchy()) return false;
    BuildHits();
    const auto hit = std::find_if(mHits.begin(), mHits.end(), [&](const auto& h) { return h.object == o; });
    if (hit == mHits.end()) return false;
    // Copied out: the hit test below may build the list again.
    const Vec2 center = (hit->corners[0] + hit->corners[2]) * 0.5f;
    // Filled in even if the answer turns out false because something covers the centre; the
    // earlier returns leave it untouched.
    if (pixel) *pixel = center;
    for (Ref<Object> at = HitTest(center); at; at = at->Parent())
        if (at == o) return true;
    return false;
}

// Converts pixels to canvas units. At scale 2 on a screen 1000 pixels high, pixel (100, 200)
// becomes (50, 400). Without a canvas the scale is 1. The delta is taken from mLastPixel, so a
// move must build its event before it updates that field.
PointerEvent Ui::MakeEvent(const Ref<Canvas>& c, Vec2 pixel) const {
    PointerEvent e;
    float s = c ? c->mScale : 1;
    float h = static_cast<float>(ScreenPixels().y);
    e.position = {pixel.x / s, (h - pixel.y) / s};
    e.pressPosition = {mPressPixel.x / s, (h - mPressPixel.y) / s};
    e.delta = {(pixel.x - mLastPixel.x) / s, -(pixel.y - mLastPixel.y) / s};
    e.dragging = mDragging;
    return e;
}

// Offers an event to the active handlers on an object, then to those on each parent, until fn
// answers true. A null start reaches nobody.
template <class F> void Ui::Bubble(Ref<Object> from, F&& fn) {
    // A handler that throws ends only its own event, as a step does; the parents are not asked after it.
    for (Ref<Object> o = from; o; o = o->Parent())
        for (auto& c : o->GetAll<Component>())
            if (auto* h = dynamic_cast<IPointerHandler*>(c.Get()); h && c->IsActiveAndEnabled()) {
                // Stays true when fn throws, which is what ends the search in that case.
                bool taken = true;
                World::Guard(c.Get(), "pointer event", [&] { taken = fn(*h, c); });
                if (taken) return;
            }
}

void Ui::SetFocus(Ref<Component> keyHandler) {
    if (mFocus == keyHandler) return;
    auto old = mFocus;
    // Changed before OnFocusLost is called, so the old handler already sees the new focus. The
    // text input below reads mFocus afresh and so follows a change made from that call.
    mFocus = keyHandler;
    if (old)
        if (auto* k = dynamic_cast<IKeyHandler*>(old.Get())) k->OnFocusLost();
    if (mWindow) {
        if (mFocus)
            mWindow->StartTextInput();
        else
            mWindow->StopTextInput();
    }
}

void Ui::HandleEvent(const InputEvent& e) {
    using T = InputEvent::Type;
    Layout();
    switch (e.type) {
    case T::PointerDown: {
        auto hit = HitAt(e.pos);
        // Remembers the object that was hit, not the one whose handler took the press, so release
        // and click bubble up from the same place.
        mPressed = hit.object;
        mPressCanvas = hit.canvas;
        // Both are set before the event is made, so a press has a zero delta and equal position
        // and pressPosition.
        mPressPixel = mLastPixel = e.pos;
        mDragging = false;
        mDragTarget.Reset();
        // A press outside the focused component's object and its descendants drops the focus. This
        // comes before the press is delivered, so that OnPointerDown may set a new one.
        if (mFocus) {
            bool inside = false;
            for (Ref<Object> o = hit.object; o; o = o->Parent())
                if (o == mFocus->Owner()) inside = true;
            if (!inside) SetFocus(nullptr);
        }
        auto pe = MakeEvent(hit.canvas, e.pos);
        Bubble(hit.object, [&](IPointerHandler& h, Ref<Component>&) {
            h.OnPointerDown(pe);
            return true;
        });
        break;
    }
    case T::PointerMove: {
        // Hover is followed while no object is pressed; during a press the moves belong to the
        // press.
        if (!mPressed && !mDragTarget) {
            auto hit = HitAt(e.pos);
            if (hit.object != mHover) {
                auto pe = MakeEvent(hit.canvas, e.pos);
                if (mHover)
                    Bubble(mHover, [&](IPointerHandler& h, Ref<Component>&) {
                        h.OnPointerExit(pe);
                        return true;
                    });
                mHover = hit.object;
                if (mHover)
                    Bubble(mHover, [&](IPointerHandler& h, Ref<Component>&) {
                        h.OnPointerEnter(pe);
                        return true;
                    });
            }
            mLastPixel = e.pos;
            break;
        }
        // Measured from the press and not from the last move, so a slow drag adds up. From (100,
        // 100) to (106, 108) is exactly 10 and starts the drag.
        if (!mDragging && (e.pos - mPressPixel).Length() >= kDragThresholdPx) {
            mDragging = true;
            auto pe = MakeEvent(mPressCanvas, e.pos);
            Bubble(mPressed, [&](IPointerHandler& h, Ref<Component>& c) {
                // A handler that declines leaves the drag to the next one or to a parent. If
                // nobody accepts, mDragging stays true without a target, so no OnDrag follows and
                // the release is no click.
                if (!h.OnBeginDrag(pe)) return false;
                mDragTarget = c->Owner();
                return true;
            });
        }
        // Also reached by the move that began the drag, so OnBeginDrag is followed by OnDrag at
        // once.
        if (mDragging && mDragTarget) {
            auto pe = MakeEvent(mPressCanvas, e.pos);
            Bubble(mDragTarget, [&](IPointerHandler& h, Ref<Component>&) {
                h.OnDrag(pe);
                return true;
            });
        }
        mLastPixel = e.pos;
        break;
    }
    case T::PointerUp: {
        auto pe = MakeEvent(mPressCanvas, e.pos);
        auto pressed = mPressed;
        if (pressed)
            Bubble(pressed, [&](IPointerHandler& h, Ref<Component>&) {
                h.OnPointerUp(pe);
                return true;
            });
        // After OnPointerUp comes either the end of the drag or a click, never both.
        if (mDragging && mDragTarget) {
            Bubble(mDragTarget, [&](IPointerHandler& h, Ref<Component>&) {
                h.OnEndDrag(pe);
                return true;
            });
        } else if (pressed && !mDragging) {
            // Tested after OnPointerUp, so it sees what that handler changed. The click counts
            // when the release lands on the pressed object or on a descendant.
            auto hit = HitAt(e.pos);
            bool inside = false;
            for (Ref<Object> o = hit.object; o; o = o->Parent())
                if (o == pressed) inside = true;
            if (inside)
                Bubble(pressed, [&](IPointerHandler& h, Ref<Component>&) {
                    h.OnClick(pe);
                    return true;
                });
        }
        mPressed.Reset();
        mDragTarget.Reset();
        mDragging = false;
        break;
    }
    case T::Wheel: {
        auto hit = HitAt(e.pos);
        auto pe = MakeEvent(hit.canvas, e.pos);
        pe.wheel = e.wheel;
        // OnScroll's own answer decides, so a handler with no use for the wheel leaves it to its
        // parents.
        Bubble(hit.object, [&](IPointerHandler& h, Ref<Component>&) { return h.OnScroll(pe); });
        break;
    }
    case T::KeyDown: {
        if (mFocus)
            if (auto* k = dynamic_cast<IKeyHandler*>(mFocus.Get())) {
                // A handler that throws counts as having used the key, so neither onBack nor onKey
                // fires for it.
                bool used = true;
                World::Guard(mFocus.Get(), "key event", [&] { used = k->OnKey(e); });
                if (used) break;
            }
        // A listener that throws is logged; the key must not end the frame loop.
        if (e.key == "Escape") {
            World::Guard(nullptr, "back key", [&] { onBack.Invoke(); });
            break;
        }
        World::Guard(nullptr, "key listener", [&] { onKey.Invoke(e.key); });
        break;
    }
    case T::Text:
        if (mFocus)
            if (auto* k = dynamic_cast<IKeyHandler*>(mFocus.Get()))
                World::Guard(mFocus.Get(), "text event", [&] { k->OnText(e.text); });
        break;
    case T::Resized:
        // Layout notices a new size by itself, but Draw would return early without the mark.
        Engine::Get().GetWorld().MarkDirty();
        break;
    case T::FocusGained:
        Engine::Get().GetWorld().NotifyFocus(true);
        break;
    case T::FocusLost:
        Engine::Get().GetWorld().NotifyFocus(false);
        break;
    case T::Quit:
        Engine::Get().RequestQuit();
        break;
    case T::KeyUp:
        break;
    }
}

} // namespace hv
