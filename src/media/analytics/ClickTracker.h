#pragma once
// Describes a button's clicks for the click log: its identities (button id, name, view, variant) and extra info
// pairs. On a click it hands the identity of the active view (or the first) and the info pairs to the notifier.
#include "engine/Component.h"
#include "engine/Registry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class Button;

class ClickData {
public:
    ClickData(int buttonId, std::optional<int> view, std::string variant)
        : ViewId(view), ButtonId(buttonId), VarientId(std::move(variant)) {}
    ClickData(int buttonId, std::string name, std::optional<int> view, std::string variant)
        : ViewId(view), ButtonId(buttonId), ButtonName(std::move(name)), VarientId(std::move(variant)) {}
    std::optional<int> ViewId;
    int ButtonId = 0;
    std::string ButtonName = "none";
    std::string VarientId;
};

class ClickTracker final : public Component {
public:
    static constexpr const char* DEFAULTKEY = "k";

    void SetButtonId(int buttonId, const std::string& buttonName, Ref<Button> button, std::optional<int> view);
    void SetButtonId(const ClickData& data, Ref<Button> button);
    void SetButtonInfo(const std::string& value);
    void SetButtonInfo(const std::string& key, const std::string& value);
    static void SetButtonInfo(Ref<Button> button, const std::string& value);
    static void SetButtonInfo(Ref<Button> button, const std::string& key, const std::string& value);
    static void AttachClickTracker(Ref<Button> button);
    void OnButtonClicked();

    std::string DefaultKey() const { return DEFAULTKEY + std::to_string(mClickInfo.size() + 1); }
    const std::map<std::string, std::string>& Info() const { return mClickInfo; }
    const std::vector<ClickData>& Items() const { return _ClickDataItems; }
    /// The identity and info a click would log now; nothing without an identity or info.
    std::optional<std::pair<ClickData, std::map<std::string, std::string>>> LastClick() const { return mLast; }

private:
    static Ref<ClickTracker> Of(const Ref<Button>& button);
    void PutFirst(const Ref<Button>& button);
    std::vector<ClickData> _ClickDataItems;
    std::map<std::string, std::string> mClickInfo;
    std::optional<std::pair<ClickData, std::map<std::string, std::string>>> mLast;
};

} // namespace hv
