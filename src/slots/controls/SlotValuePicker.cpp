/*
 * Holds a list of values and one selected index, and draws the selection as the one active
 * template object or as label text. Items are added first; Refresh then builds their objects and
 * selects the first. Stepping and jumping both go through Select, which clamps the index, redraws
 * and fires the callback. Show turns the index and the interactable flag into what the player
 * sees.
 */
#include "slots/controls/SlotValuePicker.h"

#include "app/core/AssetParser.h"
#include "base/Decimal.h"
#include "base/NumberFormat.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

void SlotValuePicker::Describe(Class<SlotValuePicker>& c) {
    c.Field("label", &SlotValuePicker::label);
    c.Field("btnPrevious", &SlotValuePicker::btnPrevious);
    c.Field("btnNext", &SlotValuePicker::btnNext);
    c.Field("content", &SlotValuePicker::content);
    c.Field("itemTemplate", &SlotValuePicker::itemTemplate);
    c.Method("Next", &SlotValuePicker::Next);
    c.Method("Previous", &SlotValuePicker::Previous);
}
HV_COMPONENT(SlotValuePicker);

// Neither redraws nor reports: label and buttons keep their state until the next Refresh.
void SlotValuePicker::Clear() {
    for (auto& object : mItemObjects)
        if (object) DestroyNow(object);
    mItemObjects.clear();
    mItems.clear();
    mSelected = -1;
}

void SlotValuePicker::Refresh() {
    for (auto& object : mItemObjects)
        if (object) DestroyNow(object);
    mItemObjects.clear();
    if (content && !itemTemplate.empty())
        for (auto& item : mItems) {
            auto object = Engine::Get().GetAssets().Instantiate(itemTemplate, content);
            object->SetName(std::to_string(item.number));
            object->SetActive(false);
            if (auto parser = object->Get<AssetParser>())
                parser->SetAsset(Value(Ref<Component>(this)), Args{item.name, item.number});
            // Pushed in item order, because Show matches objects to the selection by index.
            mItemObjects.push_back(object);
        }
    // An empty list blanks the label and disables both buttons, without firing the callback.
    if (mItems.empty()) {
        mSelected = -1;
        Show();
        return;
    }
    Select(0);
}

const SlotValuePicker::Item* SlotValuePicker::Selected() const {
    return mSelected >= 0 && mSelected < static_cast<int>(mItems.size()) ? &mItems[mSelected] : nullptr;
}

void SlotValuePicker::Select(int index) {
    if (mItems.empty()) return;
    // With 3 items, Next on index 2 asks for 3 and stays at 2; the callback still fires.
    mSelected = std::clamp(index, 0, static_cast<int>(mItems.size()) - 1);
    Show();
    mOnSelected();
}

void SlotValuePicker::SetInteractable(bool on) {
    mInteractable = on;
    Show();
}

void SlotValuePicker::Show() {
    const Item* item = Selected();
    for (size_t i = 0; i < mItemObjects.size(); ++i)
        if (mItemObjects[i]) mItemObjects[i]->SetActive(static_cast<int>(i) == mSelected);
    if (label) {
        // A name that parses as a number is shown grouped, any other as it stands.
        auto amount = item ? Decimal::Parse(item->name) : std::nullopt;
        label->SetText(!item ? "" : amount ? FormatGrouped(*amount) : item->name);
    }
    if (btnPrevious) btnPrevious->SetInteractable(mInteractable && mSelected > 0);
    if (btnNext) btnNext->SetInteractable(mInteractable && mSelected + 1 < static_cast<int>(mItems.size()));
}

} // namespace hv
