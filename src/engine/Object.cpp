/*
 * Implements the scene tree: activity, ownership, component hooks and rectangle layout for its
 * nodes. Children and components are held by unique_ptr, while the link to the parent is a
 * non-owning Ref, so moving or destroying an object means passing its unique_ptr between a
 * parent's list and the World. Activity changes walk down through PropagateActive, which runs the
 * component hooks. Placement changes walk up through Touch, which marks the ancestors stale so
 * that the next Layout reaches the changed node. Rectangles and maps read between layouts are
 * those of the last Layout.
 */
#include "engine/Object.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include "engine/Ui.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace hv {
namespace {
// Ids start at 1 and are not reused. The counter is plain, with no lock, so objects must be made
// on one thread.
uint64_t gNextInstanceId = 1;
World& TheWorld() { return Engine::Get().GetWorld(); }
} // namespace

// A map that flattens the plane (determinant near zero) has no inverse; the identity is returned
// instead. Otherwise the 2x2 part is inverted and the translation is carried back through it:
// scale 2 with tx 10 gives scale 0.5 with tx -5, so x = 20 returns to 5.
Affine Affine::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Object::Object(std::string name) : mName(std::move(name)), mInstanceId(gNextInstanceId++) {}

// Defined here because destroying mComponents needs the full Component type, which the header only
// declares.
Object::~Object() = default;

// Walks up to the root at each call, nothing is cached. An object being destroyed counts as
// inactive, and so does everything below it.
bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->mParent.Get())
        if (!o->mActiveSelf || o->mDestroying) return false;
    return true;
}

// Under an inactive parent only the flag changes; the hooks run later, when PropagateActive comes
// down from the ancestor that is switched on. The flag is set before propagating because
// PropagateActive asks ActiveInHierarchy again.
void Object::SetActive(bool active) {
    if (mActiveSelf == active) return;
    bool parentActive = !mParent || mParent->ActiveInHierarchy();
    mActiveSelf = active;
    Touch();
    if (parentActive && !mDestroying) PropagateActive(active);
}

void Object::PropagateActive(bool nowActive) {
    // Components first, then children: a parent's manager is up before its views.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        // The loop goes by index and keeps the raw pointer: a hook may attach a component and make
        // the vector reallocate, which would break iterators but does not move the component
        // itself.
        Component* c = mComponents[i].get();
        if (c->mDestroyed) continue;
        if (nowActive) {
            // OnCreated runs once in a component's life, on first activation. The flag is set
            // before the call so that a nested activation from inside the hook does not run it
            // again.
            if (!c->mCreated) {
                c->mCreated = true;
                World::Guard(c, "OnCreated", [c] { c->OnCreated(); });
            }
            // Activity is checked again because OnCreated, or an earlier component's hook, may
            // have switched this object off. mEnabledRun records that OnEnabled was run, so it is
            // not repeated and OnDisabled gets its match.
            if (c->mEnabled && !c->mEnabledRun && ActiveInHierarchy()) {
                c->mEnabledRun = true;
                TheWorld().Enqueue(c);
                World::Guard(c, "OnEnabled", [c] { c->OnEnabled(); });
            }
        } else if (c->mEnabledRun) {
            c->mEnabledRun = false;
            c->StopTasks();
            World::Guard(c, "OnDisabled", [c] { c->OnDisabled(); });
        }
    }
    for (size_t i = 0; i < mChildren.size(); ++i) {
        Object* ch = mChildren[i].get();
        // A child switched off by its own flag is passed over with its whole subtree: its
        // effective activity does not change with the parent's.
        if (ch->mActiveSelf && !ch->mDestroying) ch->PropagateActive(nowActive);
    }
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> out;
    out.reserve(mChildren.size());
    for (auto& c : mChildren)
        out.emplace_back(c.get());
    return out;
}

// Roots are numbered by their place in the world's list. An object found in neither list gives 0.
int Object::SiblingIndex() const {
    if (!mParent) {
        auto roots = TheWorld().Roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].Get() == this) return static_cast<int>(i);
        return 0;
    }
    auto& sib = mParent->mChildren;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts positions after this object has been taken out: with A B C, moving A to 1 gives
// B A C. Negative values go to the front and large ones to the end, which SetAsLastSibling relies
// on. Roots are left where they are.
void Object::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& sib = mParent->mChildren;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    auto self = std::move(*it);
    sib.erase(it);
    size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, sib.size());
    sib.insert(sib.begin() + static_cast<long>(at), std::move(self));
    Touch();
}

void Object::SetParent(Ref<Object> parent, bool keepWorld) {
    if (parent.Get() == mParent.Get()) return;
    for (Object* p = parent.Get(); p; p = p->mParent.Get())
        if (p == this) return; // never under itself
    // Both values must be read while the object still hangs under its old parent, since activity
    // and the centre are compared across the move.
    bool wasActive = ActiveInHierarchy();
    Vec2 oldCenter = CanvasCenter();
    std::unique_ptr<Object> self;
    if (mParent) {
        auto& sib = mParent->mChildren;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        // The local unique_ptr owns the object between the two lists; erasing the slot without
        // moving out of it first would delete this object. The search result is used unchecked,
        // which rests on the rule that an object with mParent set is in that parent's mChildren.
        self = std::move(*it);
        sib.erase(it);
    } else {
        self = TheWorld().Release(this);
    }
    mParent = parent;
    if (parent) {
        parent->mChildren.push_back(std::move(self));
    } else {
        TheWorld().Adopt(std::move(self));
    }
    if (keepWorld && parent) {
        // The old centre is taken into the new parent's space and the position solved from it.
        // With a point anchor at 0, unit scale, width 100 and pivot 0, a centre at 30 needs
        // position 30 - 0 - 50 = -20.
        Vec2 inParent = parent->ToCanvas().Inverse().Apply(oldCenter);
        Vec2 anchor = parent->LocalRect().Min() + Vec2{parent->LocalRect().w, parent->LocalRect().h} * mPlace.anchorMin;
        Vec2 pivotOffset = Vec2{(mPlace.pivot.x - 0.5f) * mPlace.size.x, (mPlace.pivot.y - 0.5f) * mPlace.size.y};
        mPlace.position = inParent - anchor + pivotOffset;
    }
    bool nowActive = ActiveInHierarchy();
    // Hooks run only when the move changed effective activity, and after the links are in place,
    // so they see the new parent.
    if (wasActive != nowActive) PropagateActive(nowActive);
    Touch();
}

// Each step takes the first living child of that name and does not go back to try a namesake. An
// empty path gives this object, and a trailing slash is ignored: "a/" finds the same as "a".
Ref<Object> Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : at->mChildren)
            if (c->mName == part && !c->mDestroying) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at ? Ref<Object>(const_cast<Object*>(at)) : nullptr;
}

Ref<Object> Object::FindDeep(std::string_view name, bool includeInactive) const {
    for (auto& c : mChildren) {
        // With includeInactive false, an inactive child hides its whole subtree. This object's own
        // activity is not looked at.
        if (c->mDestroying || (!includeInactive && !c->mActiveSelf)) continue;
        if (c->mName == name) return c.get();
        if (auto r = c->FindDeep(name, includeInactive)) return r;
    }
    return nullptr;
}

Ref<Component> Object::AddByName(const std::string& className) {
    auto* info = Registry::Find(className);
    if (!info) return nullptr;
    auto c = info->Make();
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// In an inactive object the component is only stored; PropagateActive runs its OnCreated and
// OnEnabled once the object becomes active. The owner is set before any hook so that hooks can use
// it.
void Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->mObject = this;
    mComponents.push_back(std::move(c));
    mPartsKnown = false;
    if (!ActiveInHierarchy() || mDestroying) return;
    raw->mCreated = true;
    World::Guard(raw, "OnCreated", [raw] { raw->OnCreated(); });
    if (raw->mEnabled && !raw->mDestroyed) {
        raw->mEnabledRun = true;
        TheWorld().Enqueue(raw);
        World::Guard(raw, "OnEnabled", [raw] { raw->OnEnabled(); });
    }
}

bool Object::IsComponentLive(const Component* c) { return !c->mDestroyed; }

// The cache holds raw pointers, so whatever adds or destroys a component must clear mPartsKnown,
// as Attach and RunDestroyHooks do.
const Object::WidgetParts& Object::Parts() const {
    if (mPartsKnown) return mParts;
    mParts.group = Get<CanvasGroup>().Raw();
    mParts.clip = Get<Clip>().Raw();
    mParts.graphics.clear();
    for (auto& c : mComponents)
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && IsComponentLive(c.get())) mParts.graphics.push_back(g);
    mPartsKnown = true;
    return mParts;
}

void Object::RunDestroyHooks() {
    // Makes a second call harmless, for instance when a hook destroys the same object again.
    // Setting mDestroying before any hook also keeps SetActive and Attach from running activation
    // hooks meanwhile.
    if (mDestroying) return;
    bool wasActive = ActiveInHierarchy();
    mDestroying = true;
    // Children go before this object's own components, the reverse of activation, so a parent's
    // components still exist when its views are torn down.
    for (auto& ch : mChildren)
        ch->RunDestroyHooks();
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->mDestroyed) continue;
        c->StopTasks();
        if (c->mEnabledRun && wasActive) {
            c->mEnabledRun = false;
            World::Guard(c, "OnDisabled", [c] { c->OnDisabled(); });
        }
        c->mDestroyed = true;
        mPartsKnown = false;
        // OnDestroyed is paired with OnCreated: a component that was never active gets neither.
        if (c->mCreated) World::Guard(c, "OnDestroyed", [c] { c->OnDestroyed(); });
        c->Retire();
    }
    Retire();
}

// Layout stops at a node that is not stale, so a mark on this object alone would not be reached
// from the root.
void Object::Touch() {
    // The whole way up: a subtree that was not laid out (inactive) may be stale under ancestors that are not.
    for (Object* o = this; o; o = o->mParent.Get())
        o->mLayoutStale = true;
    if (Engine::Exists()) TheWorld().MarkDirty();
}

void Object::SetPlacement(const Placement& p) {
    mPlace = p;
    Touch();
}
// An unchanged value returns early and spares the relayout, so setting the same position every
// frame costs nothing. SetSize does the same; the other setters mark the layout stale even for an
// equal value.
void Object::SetPosition(Vec2 p) {
    if (mPlace.position == p) return;
    mPlace.position = p;
    Touch();
}
void Object::SetSize(Vec2 s) {
    if (mPlace.size == s) return;
    mPlace.size = s;
    Touch();
}
void Object::SetScale(Vec2 s) {
    mPlace.scale = s;
    Touch();
}
void Object::SetRotation(float degrees) {
    mPlace.rotation = degrees;
    Touch();
}
void Object::SetAnchors(Vec2 min, Vec2 max) {
    mPlace.anchorMin = min;
    mPlace.anchorMax = max;
    Touch();
}
void Object::SetPivot(Vec2 p) {
    mPlace.pivot = p;
    Touch();
}
// Works through stretched anchors and a negative size. With insets left 10 and right 30 and pivot
// 0.5, size.x is -40 and position.x is 5 - 15 = -10; in a parent from -100 to 100, Layout then
// gives 160 wide, from -90 to 70.
void Object::SetMargins(float left, float bottom, float right, float top) {
    mPlace.anchorMin = {0, 0};
    mPlace.anchorMax = {1, 1};
    mPlace.size = {-(left + right), -(bottom + top)};
    // The pivot sits between the insets in proportion to the pivot itself.
    mPlace.position = {left * (1 - mPlace.pivot.x) - right * mPlace.pivot.x,
                       bottom * (1 - mPlace.pivot.y) - top * mPlace.pivot.y};
    Touch();
}

void Object::Layout(const Rect& parentRect, const Affine& parentToCanvas) {
    // The flag covers changes here and below; the two comparisons cover changes that come from
    // above. All three must hold for the stored result of the whole subtree to stand.
    if (!mLayoutStale && parentRect == mLaidParentRect && parentToCanvas == mLaidParentToCanvas) return;
    mLayoutStale = false;
    mLaidParentRect = parentRect;
    mLaidParentToCanvas = parentToCanvas;
    Vec2 span{parentRect.w, parentRect.h};
    Vec2 aMin = parentRect.Min() + span * mPlace.anchorMin;
    Vec2 aMax = parentRect.Min() + span * mPlace.anchorMax;
    // Size is added to the span between the anchors: anchors 0.25 and 0.75 in a parent 400 wide
    // span 200, and a size of -20 leaves 180. A negative result is cut to zero.
    Vec2 size = (aMax - aMin) + mPlace.size;
    size = {std::max(0.f, size.x), std::max(0.f, size.y)};
    Vec2 pivotAt = aMin + (aMax - aMin) * mPlace.pivot + mPlace.position;
    mLocalRect = {-mPlace.pivot.x * size.x, -mPlace.pivot.y * size.y, size.x, size.y};
    float cs = 1, sn = 0; // most objects are upright: no need for the trigonometry
    if (mPlace.rotation != 0) {
        float rad = mPlace.rotation * std::numbers::pi_v<float> / 180.f;
        cs = std::cos(rad), sn = std::sin(rad);
    }
    // Scales first, then rotates, then moves the pivot to its place in the parent. As the local
    // rectangle has its origin at the pivot, both turn about that point.
    Affine local{cs * mPlace.scale.x, sn * mPlace.scale.x, -sn * mPlace.scale.y,
                 cs * mPlace.scale.y, pivotAt.x,           pivotAt.y};
    mToCanvas = parentToCanvas * local;
    // After a frame is drawn the tree is seldom still in the cache: ask for every child at once rather than
    // waiting for each in turn.
    for (auto& c : mChildren)
        __builtin_prefetch(&c->mActiveSelf);
    // Skipped children keep their stale flag and old rectangles until a later layout finds them
    // active.
    for (auto& c : mChildren)
        if (c->mActiveSelf && !c->mDestroying) c->Layout(mLocalRect, mToCanvas);
}

void Object::CanvasCorners(Vec2 (&out)[4]) const {
    const Rect& r = mLocalRect;
    out[0] = mToCanvas.Apply({r.x, r.y});
    out[1] = mToCanvas.Apply({r.x, r.y + r.h});
    out[2] = mToCanvas.Apply({r.x + r.w, r.y + r.h});
    out[3] = mToCanvas.Apply({r.x + r.w, r.y});
}

Vec2 Object::CanvasCenter() const { return mToCanvas.Apply(mLocalRect.Center()); }

// The flag lives on the root, so the whole tree shares it, and an object moved under another root
// takes that root's answer.
void Object::MakePersistent() {
    Object* root = this;
    while (root->mParent)
        root = root->mParent.Get();
    root->mPersistent = true;
}

bool Object::IsPersistent() const {
    const Object* root = this;
    while (root->mParent)
        root = root->mParent.Get();
    return root->mPersistent;
}

void Destroy(Ref<Object> object) {
    if (object && Engine::Exists()) TheWorld().QueueDestroy(object.Get());
}

// The hooks run while the object is still in the tree, and its slot is looked up only afterwards,
// since hooks may have rearranged the siblings. The World takes over the unique_ptr, so pointers
// held further up the call stack stay valid for now.
void DestroyNow(Ref<Object> object) {
    if (!object) return;
    Object* o = object.Get();
    o->RunDestroyHooks();
    World& w = TheWorld();
    if (auto parent = o->Parent()) {
        auto& sib = const_cast<std::vector<std::unique_ptr<Object>>&>(parent->mChildren);
        auto it = std::find_if(sib.begin(), sib.end(), [o](auto& p) { return p.get() == o; });
        if (it != sib.end()) {
            w.Bury(std::move(*it));
            sib.erase(it);
        }
    } else if (auto owned = w.Release(o)) {
        w.Bury(std::move(owned));
    }
    w.MarkDirty();
}

void Destroy(Ref<Component> component) {
    if (component && Engine::Exists()) TheWorld().QueueDestroy(component.Get());
}

} // namespace hv
