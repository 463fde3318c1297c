/*
 * Moves a dropdown between closed and open. Open makes the option objects and lifts the blocker
 * and list onto the canvas; Close destroys the options and puts both back. A chosen option goes
 * through Choose, which closes first and then sets the value. mItems and mLifted record what Close
 * has to undo, and mOpen keeps either step from running twice.
 */
#include "engine/widgets/Dropdown.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace hv {

void Dropdown::Describe(Class<Dropdown>& c) {
    c.Extends<Selectable>();
    c.Field("options", &Dropdown::options);
    c.Field("value", &Dropdown::value);
    c.Field("caption", &Dropdown::caption);
    c.Field("list", &Dropdown::list);
    c.Field("items", &Dropdown::items);
    c.Field("itemTemplate", &Dropdown::itemTemplate);
    c.Field("blocker", &Dropdown::blocker);
    c.Field("onValueChanged", &Dropdown::onValueChanged);
    c.Method("Open", &Dropdown::Open);
    c.Method("Close", &Dropdown::Close);
    c.Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    if (list) list->SetActive(false);
    if (blocker) {
        blocker->SetActive(false);
        if (auto b = blocker->Get<Button>()) b->onClick.Add(Callback<>::Bind(this, &Dropdown::Close));
    }
    ShowCaption();
}

void Dropdown::OnDisabled() {
    if (Obj().IsDestroying()) {
        // Whatever was lifted out is no longer below this object: it goes with it.
        for (auto& l : mLifted)
            Destroy(l.object);
        mLifted.clear();
        mOpen = false;
    } else {
        Close();
    }
    Selectable::OnDisabled();
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    options.clear();
    for (auto& t : texts)
        options.push_back({{}, t});
    // An index past the new end falls back to the first option without firing onValueChanged:
    // value 4 with three new texts becomes 0.
    if (value >= static_cast<int>(options.size())) value = 0;
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // Setting the present value again is ignored like an index out of range, so listeners hear
    // only of real changes.
    if (index < 0 || index >= static_cast<int>(options.size()) || index == value) return;
    value = index;
    // The caption is updated before the event, so listeners see the new value and its text
    // together.
    ShowCaption();
    onValueChanged.Invoke(value);
}

void Dropdown::ShowCaption() {
    if (!caption || value < 0 || value >= static_cast<int>(options.size())) return;
    auto& o = options[static_cast<size_t>(value)];
    if (o.key.empty())
        caption->SetText(o.text);
    else
        caption->SetKey(o.key);
}

void Dropdown::OpenOrClose() {
    if (mOpen)
        Close();
    else
        Open();
}

void Dropdown::Open() {
    if (mOpen || !IsInteractable() || !list) return;
    mOpen = true;
    Ref<Object> under = items ? items : list;
    // The option callbacks capture this reference and test it before calling Choose, rather than
    // holding a bare pointer.
    auto self = Ref<Dropdown>(this);
    for (size_t i = 0; i < options.size(); ++i) {
        auto item = Engine::Get().GetAssets().Instantiate(itemTemplate, under);
        item->SetName("Option" + std::to_string(i));
        auto& o = options[i];
        if (auto label = item->GetInChildren<Label>(true)) {
            if (o.key.empty())
                label->SetText(o.text);
            else
                label->SetKey(o.key);
        }
        int index = static_cast<int>(i);
        if (auto check = item->FindDeep("check")) check->SetActive(index == value);
        if (auto b = item->GetInChildren<Button>(true)) {
            b->onClick.Add(Callback<>::Function([self, index] {
                if (self) self->Choose(index);
            }));
        } else if (auto t = item->GetInChildren<hv::Toggle>(true)) {
            // The mark is set before the listener is added, so showing the present choice is not
            // taken for a new one, which would close the list while it is being filled.
            t->SetIsOnWithoutNotify(index == value);
            t->onValueChanged.Add(Callback<bool>::Function([self, index](bool) {
                if (self) self->Choose(index);
            }));
        }
        mItems.push_back(item);
    }
    // Each lift makes its object the last sibling, so the blocker has to go first for the list to
    // end up above it.
    if (blocker) Lift(blocker, true);
    Lift(list, false);
}

void Dropdown::Close() {
    if (!mOpen) return;
    mOpen = false;
    for (auto& item : mItems)
        DestroyNow(item);
    mItems.clear();
    PutBack();
}

void Dropdown::Choose(int index) {
    // Closing first means that onValueChanged listeners find the list already put back. Choosing
    // the present option just closes it.
    Close();
    SetValue(index);
}

void Dropdown::Lift(const Ref<Object>& o, bool fill) {
    auto canvas = Obj().GetInParent<Canvas>();
    auto parent = o->Parent();
    if (!canvas || !parent) {
        o->SetActive(true);
        return;
    }
    // Parent, index and placement are saved before the reparenting below replaces them.
    mLifted.push_back({o, parent, o->SiblingIndex(), o->Place()});
    // Where it would be drawn below its parent, in canvas units (the canvas root's space).
    Rect r = geometry::RectInParent(*o, parent->LocalRect());
    Vec2 a = parent->ToCanvas().Apply(r.Min()), b = parent->ToCanvas().Apply(r.Max());
    o->SetParent(canvas->Owner());
    Placement p = o->Place();
    if (fill) {
        // Anchors at opposite corners with no extra size make the rectangle exactly that of the
        // canvas.
        p.anchorMin = {0, 0};
        p.anchorMax = {1, 1};
        p.pivot = {0.5f, 0.5f};
        p.position = {};
        p.size = {};
    } else {
        p.anchorMin = p.anchorMax = {0, 0};
        p.pivot = {0, 0};
        // The smaller corner and absolute differences keep the size positive even if a transform
        // swaps the corners: (300, 50) and (100, 90) give position (100, 50) and size (200, 40).
        p.position = {std::min(a.x, b.x), std::min(a.y, b.y)};
        p.size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    o->SetPlacement(p);
    o->SetAsLastSibling();
    o->SetActive(true);
}

void Dropdown::PutBack() {
    // Undone in reverse because each index was taken after the earlier lifts. With blocker and
    // list at 2 and 3 under one parent, the list is recorded at 2; it returns to 2, then the
    // blocker at 2 pushes it back to 3.
    for (auto it = mLifted.rbegin(); it != mLifted.rend(); ++it) {
        if (!it->object) continue;
        it->object->SetActive(false);
        if (!it->parent) continue;
        it->object->SetParent(it->parent);
        it->object->SetSiblingIndex(it->index);
        it->object->SetPlacement(it->place);
    }
    mLifted.clear();
}

HV_COMPONENT(Dropdown);

} // namespace hv
