#pragma once
// A picker of one value out of a short list (a bet value, a line count): the value shown between a step down and a
// step up. It reports the item it settles on as selected, also when it is filled. The control bar uses it where
// the toolkit's swipe picker would go.
//
// With an item template, every value is an object of that template under `content`, filled with its caption and
// its number, and only the selected one is shown; without one, the selected value is written into `label`.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class Button;
class Label;

class SlotValuePicker final : public Component {
public:
    static void Describe(Class<SlotValuePicker>& c);

    struct Item {
        int number = 0; // from 1
        std::string name;
    };

    void Clear();
    void AddItem(int number, std::string name) { mItems.push_back({number, std::move(name)}); }
    /// Shows the first item and reports it.
    void Refresh();
    void SetSelectionCallback(Callback<> callback) { mOnSelected = std::move(callback); }
    /// The selected item, or nothing.
    const Item* Selected() const;
    void Select(int index);
    /// Centres on the last item (the highest bet, the most lines).
    void SetLastItem() { Select(static_cast<int>(mItems.size()) - 1); }
    void Next() { Select(mSelected + 1); }
    void Previous() { Select(mSelected - 1); }
    void SetInteractable(bool on);
    size_t Count() const { return mItems.size(); }

    Ref<Label> label;
    Ref<Object> content;
    std::string itemTemplate;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;

private:
    void Show();
    std::vector<Item> mItems;
    std::vector<Ref<Object>> mItemObjects;
    int mSelected = -1;
    bool mInteractable = true;
    Callback<> mOnSelected;
};

} // namespace hv
