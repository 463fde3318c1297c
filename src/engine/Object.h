#pragma once
// A scene object: a named node of the scene tree with a rectangle and components.
//
// Ownership: the world owns root objects, an object owns its children and its components. Everyone else holds
// Ref<Object> or Ref<Component>. Destroy() takes effect at the end of the frame; DestroyNow() runs the hooks at once
// and detaches the object; memory is freed only between frames in both cases.
//
// Placement is a rectangle anchored in the parent's: anchors (0..1 of the parent), a pivot, a position of the pivot
// from the anchors and a size added to the anchors' span. UI space has y pointing up; one unit is one reference pixel.
#include "engine/Handle.h"
#include "engine/Math.h"
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace hv {

class CanvasGroup;
class Clip;
class Component;
class Graphic;
class World;

/// A 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
};

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position; // of the pivot, from the anchors
    Vec2 size{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, counter-clockwise
};

class Object final : public Handled {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    uint64_t InstanceId() const { return mInstanceId; }

    // Activity.
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return mDestroying; }

    // Tree.
    Ref<Object> Parent() const { return mParent; }
    size_t ChildCount() const { return mChildren.size(); }
    Ref<Object> Child(size_t i) const { return i < mChildren.size() ? Ref<Object>(mChildren[i].get()) : nullptr; }
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1 << 30)); }
    /// Moves this object under `parent` (null: to the root). With keepWorld the object keeps its place on screen.
    void SetParent(Ref<Object> parent, bool keepWorld = false);
    /// A descendant by path "a/b/c" of names.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant, depth first, with this name.
    Ref<Object> FindDeep(std::string_view name, bool includeInactive = true) const;
    Ref<Object> Self() { return this; }

    // Components.
    template <class T, class... P> Ref<T> Add(P&&... p) {
        auto c = std::make_unique<T>(std::forward<P>(p)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Ref<Component> AddByName(const std::string& className);
    template <class T> Ref<T> Get() const {
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentLive(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> out;
        for (auto& c : mComponents)
            if (auto* t = dynamic_cast<T*>(c.get()); t && IsComponentLive(c.get())) out.emplace_back(t);
        return out;
    }
    /// On this object or below it, depth first.
    template <class T> Ref<T> GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto t = Get<T>()) return t;
        for (auto& ch : mChildren)
            if (auto t = ch->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetAllInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& t : GetAll<T>())
            out.push_back(t);
        for (auto& ch : mChildren)
            ch->GetAllInChildren<T>(out, includeInactive);
    }
    /// On this object or above it.
    template <class T> Ref<T> GetInParent() const {
        for (const Object* o = this; o; o = o->mParent.Get())
            if (auto t = o->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    /// What the widget tree looks for on this object every time it lays out, hit-tests and draws: the first canvas
    /// group, the first clip and every graphic in order, as Get and GetAll would find them. Searched for once and
    /// kept until a component is added or removed.
    struct WidgetParts {
        CanvasGroup* group = nullptr;
        Clip* clip = nullptr;
        std::vector<Graphic*> graphics;
    };
    const WidgetParts& Parts() const;

    // Placement.
    const Placement& Place() const { return mPlace; }
    void SetPlacement(const Placement& p);
    void SetPosition(Vec2 p);
    void SetSize(Vec2 s);
    void SetScale(Vec2 s);
    void SetRotation(float degrees);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    /// Insets from the parent's edges: anchors 0..1, the rectangle inset by left, bottom, right, top.
    void SetMargins(float left, float bottom, float right, float top);
    Vec2 Size() const {
        return mLocalRect.w != 0.f || mLocalRect.h != 0.f ? Vec2{mLocalRect.w, mLocalRect.h} : mPlace.size;
    }
    /// The rectangle in the object's own space (origin at its pivot), as of the last layout.
    const Rect& LocalRect() const { return mLocalRect; }
    /// Own space to canvas space, as of the last layout.
    const Affine& ToCanvas() const { return mToCanvas; }
    /// The rectangle's corners in canvas units: lower left, upper left, upper right, lower right.
    void CanvasCorners(Vec2 (&out)[4]) const;
    Vec2 CanvasCenter() const;
    /// Lays out this object and its subtree within `parentRect` (in the parent's space). A subtree whose
    /// placements, activity and children are as they were, given the same parent rectangle and map, is left as
    /// it was laid out last time.
    void Layout(const Rect& parentRect, const Affine& parentToCanvas);

    // Lifetime.
    void MakePersistent();
    bool IsPersistent() const;

private:
    friend class World;
    friend class Component;
    friend class Ui;
    friend void DestroyNow(Ref<Object> object);
    void Attach(std::unique_ptr<Component> c);
    static bool IsComponentLive(const Component* c);
    void PropagateActive(bool nowActive);
    void RunDestroyHooks();
    void Touch();

    std::string mName, mTag;
    uint64_t mInstanceId;
    bool mActiveSelf = true;
    bool mDestroying = false;
    bool mPersistent = false;
    Ref<Object> mParent;
    std::vector<std::unique_ptr<Object>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Placement mPlace;
    Rect mLocalRect;
    Affine mToCanvas;
    mutable WidgetParts mParts;
    mutable bool mPartsKnown = false;
    // Set by a change to this object or below it since its last layout; what that layout was given.
    bool mLayoutStale = true;
    Rect mLaidParentRect;
    Affine mLaidParentToCanvas;
};

/// Destroys at the end of this frame. Safe on an empty Ref.
void Destroy(Ref<Object> object);
/// Runs the disable and destroy hooks now and detaches the object; its memory goes at the end of the frame.
void DestroyNow(Ref<Object> object);
void Destroy(Ref<Component> component);

} // namespace hv
