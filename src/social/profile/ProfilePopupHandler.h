#pragma once
// The own profile's tabbed pop-up. Each tab button (ProfileTabButton) and each tab content (ProfileTabContent) is a
// component of its own object; the pop-up pairs them in order when it is filled. The requested tab is selected:
// with "first package" it moves to the first place and the other contents follow in their order; otherwise the
// tabs keep their order and the first one is on until the requested one is set up. A key that matches no tab falls
// back to the plain order with the first tab on.
#include "app/core/AssetParser.h"
#include <string>
#include <vector>

namespace hv {

class AbstractProfileHandler;
class Label;
class Toggle;
class ZtUIToggledComponents;

/// One tab button.
class ProfileTabButton final : public Component {
public:
    static void Describe(Class<ProfileTabButton>& c);
    int toggleId = 0; // 1-based, among the toggles of the tab bar's group
    Ref<Label> lblNameActive;
    bool activeLblNoUpperCase = false;
    Ref<Label> lblNameInactive;
    Ref<Toggle> button;
    Ref<ZtUIToggledComponents> toggleObject;

    /// Pressing the tab hands its toggle id to this content's handler.
    void Bind(Ref<AbstractProfileHandler> handler);
    void OnToggled(bool on);

private:
    Ref<AbstractProfileHandler> mHandler;
};

/// One tab's content.
class ProfileTabContent final : public Component {
public:
    static void Describe(Class<ProfileTabContent>& c);
    std::string tabName; // the caption's text key; the button's own captions stay when empty
    std::string tabKey;
    Ref<Object> activeTabPref;
    Ref<Object> contentPref;
    Ref<AbstractProfileHandler> poupContentHandler;
    bool contentSpecificData = false; // the content is not given the pop-up's data list
};

class ProfilePopupHandler final : public AssetParser {
public:
    static void Describe(Class<ProfilePopupHandler>& c);

    std::vector<Ref<ProfileTabButton>> listTabs;
    std::vector<Ref<ProfileTabContent>> listTabContents;
    std::string itemKey;
    bool firstPackage = false;
    Args contentData;

    void SetAsset(Value target, const Args& data) override;
    void SetTabContents(const Ref<ProfileTabContent>& content, const Ref<ProfileTabButton>& component);
    void OnClickClose() { Close(); }

private:
    /// Selects the tab through its content's handler, as a press on it would.
    static void Select(const Ref<ProfileTabContent>& content, const Ref<ProfileTabButton>& button);
    bool HasContentFor(const std::string& key) const;
};

} // namespace hv
