#pragma once
/// A button that opens a list of options and shows the chosen one in `caption`.
///
/// Contract:
/// - `options` are texts ("@KEY" from the table); `value` is the index of the chosen one.
/// - Opening makes one instance of `itemTemplate` an option under `items` (inside `list`); each gets the
///   option's text on its first Label, and its first Button or Toggle chooses it (a Toggle shows the current one).
/// - The list and the `blocker` (a full-screen catcher; a tap on it closes the list) are lifted to the top of the
///   canvas while open, so nothing drawn later covers them, and go back when it closes.
/// - onValueChanged fires when the choice changes, also from SetValue.
#include "engine/widgets/Selectable.h"
#include <vector>

namespace hv {

class Label;

class Dropdown : public Selectable {
public:
    static void Describe(Class<Dropdown>& c);

    std::vector<LocalText> options;
    int value = 0;
    Ref<Label> caption;
    Ref<Object> list;
    Ref<Object> items;
    std::string itemTemplate = "kit/DropdownItem";
    Ref<Object> blocker;
    Event<int> onValueChanged;

    int Value() const { return value; }
    void SetValue(int index);
    void SetOptions(const std::vector<std::string>& texts);
    bool IsOpen() const { return mOpen; }
    void Open();
    void Close();
    void OpenOrClose();
    /// The option objects while open.
    const std::vector<Ref<Object>>& Items() const { return mItems; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnClick(const PointerEvent&) override { OpenOrClose(); }

private:
    struct Lifted {
        Ref<Object> object;
        Ref<Object> parent;
        int index = 0;
        Placement place;
    };
    void Choose(int index);
    void ShowCaption();
    void Lift(const Ref<Object>& o, bool fill);
    void PutBack();

    bool mOpen = false;
    std::vector<Ref<Object>> mItems;
    std::vector<Lifted> mLifted;
};

} // namespace hv
