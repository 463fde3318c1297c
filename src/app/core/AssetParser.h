#pragma once
// The base of every screen, pop-up and list-row handler. A handler sits on the root of its template; whoever
// instantiates the template takes the handler and fills it at once, in the same frame, with SetAsset(opener, data):
//
//   auto popup = assets.Instantiate("ui/Tip", sceneManager->PopupCanvas());
//   popup->Get<TipHandler>()->SetAsset(Value(Ref<Component>(this)), Args{Value(tip)});
//
// (OpenPopup<TipHandler>("ui/Tip", canvas, tip, opener) in AssetParserOf.h does the same with the data typed.)
// `target` is the opener (a scene manager, a loader, another handler, a list view) or nothing; a handler that calls
// back tests it for the interface it expects and otherwise ignores it. `data` is the ordered list to show: a handler
// accepts an empty list (and shows its template as it is), recognises items by exact kind or position, skips items
// of other kinds, and may be filled again to replace what it shows.
//
// PopupTurnedOn and PopupTurnedOff are called when a pop-up's opening or closing animation has ended; templates may
// bind them by name. The label helpers are templates over the widget classes, so this header needs no widget header.
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "base/Value.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <concepts>
#include <string>

namespace hv {

class Label;
class Button;
class Image;

/// Told when a pop-up's opening or closing animation ends.
class IAnimationStateListner {
public:
    virtual ~IAnimationStateListner() = default;
    virtual void PopupTurnedOn() = 0;
    virtual void PopupTurnedOff() = 0;
};

enum class LabelCasing { None = 0, Upper = 1, Lower = 2, TitleCase = 3 };
enum class UIToggleItemType {
    GameType = 0,
    NoOfPlayers = 1,
    PicsCount = 2,
    RebuyCount = 3,
    PayoutType = 4,
    EntryFeeBtn = 5
};

/// A button's caption and the button.
struct ButtonLabel {
    Ref<hv::Label> Label;
    Ref<hv::Button> Button;
};
/// A label that is filled with a casing.
struct CustomLabel {
    Ref<hv::Label> CustomLabelItem;
};
/// Two icons of one app (the maintenance pop-up hides both when it is reset).
struct AppIcon {
    Ref<Image> Icon1;
    Ref<Image> Icon2;
};
/// The data of one toggle of a toggle group.
struct ToggleData {
    UIToggleItemType Type = UIToggleItemType::GameType;
    std::string StringValue;
    int IntValue = 0;
    float FloatValue = 0;
};

class AssetParser : public Component, public IAnimationStateListner {
public:
    static void Describe(Class<AssetParser>& c);

    void PopupTurnedOff() override {}
    void PopupTurnedOn() override {}
    /// Back to the empty display (labels emptied, icons hidden). The base has nothing to empty.
    virtual void Reset() {}
    /// Ends the handler: by default, destroys its object. Handlers that registered something undo it first.
    virtual void DeInit() { Destroy(Owner()); }
    /// The standard close of a pop-up: eases it out through its Appear (the kit's frame and close button bind the
    /// same), or destroys it at once when it has none.
    void Close();
    virtual void SetAsset(Value target, const Args& dataList) = 0;

    /// Sets a caption; nothing without a label. The action is not used: the button keeps its template's handlers.
    template <class B>
        requires std::same_as<B, ButtonLabel>
    static void FillButton(const B& component, const std::string& buttonText, const Callback<>& = {}) {
        SetText(component.Label, buttonText);
    }
    /// Sets a label's text in a casing; nothing without a label.
    template <class L>
        requires std::same_as<L, CustomLabel>
    static void FillCustomLabel(const L& component, const std::string& text, LabelCasing casing) {
        SetText(component.CustomLabelItem, Cased(text, casing));
    }
    /// A whole amount with group separators ("12,500").
    template <class T> static void FillCurrencyLabel(const Ref<T>& label, const Decimal& amount) {
        SetText(label, FormatGrouped(amount));
    }
    /// A date and time in a pattern of the base library (local time).
    template <class T>
    static void FillDateTime(const Ref<T>& label, int64_t unixMilliseconds, std::string_view pattern) {
        SetText(label, DateTime::Local(unixMilliseconds).Format(pattern));
    }
    /// A count of players ("1,204").
    template <class T> static void FillPlayerCountLabel(const Ref<T>& label, int64_t count) {
        SetText(label, FormatGrouped(count));
    }
    /// The one way to set an optional label: nothing when the reference is empty or its target gone.
    template <class T> static void SetText(const Ref<T>& label, const std::string& text) {
        if (label) label->SetText(text);
    }

    static std::string Cased(const std::string& text, LabelCasing casing);
};

} // namespace hv
