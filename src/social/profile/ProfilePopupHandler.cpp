/*
 * Pairs tab buttons with tab contents by index and opens the requested tab. SetAsset reads the key
 * and the first-package flag from the data list, then walks the buttons; SetTabContents captions
 * each one, binds it to its content's handler and passes the data on. After that, a press travels
 * from the toggle through OnToggled to the handler's OnToggleChange, and Select makes the same
 * call directly. A tab has to be set up before it is selected, so that its handler already has its
 * data.
 */
#include "social/profile/ProfilePopupHandler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "social/profile/AbstractProfileHandler.h"
#include "social/profile/ProfileLoader.h"
#include "ui/tweens/ToggleGroupHandler.h"
#include "ui/tweens/ZtUIToggledComponents.h"
#include <algorithm>

namespace hv {

HV_COMPONENT(ProfileTabButton);
HV_COMPONENT(ProfileTabContent);
HV_COMPONENT(ProfilePopupHandler);

void ProfileTabButton::Describe(Class<ProfileTabButton>& c) {
    c.Field("toggleId", &ProfileTabButton::toggleId);
    c.Field("lblNameActive", &ProfileTabButton::lblNameActive);
    c.Field("activeLblNoUpperCase", &ProfileTabButton::activeLblNoUpperCase);
    c.Field("lblNameInactive", &ProfileTabButton::lblNameInactive);
    c.Field("button", &ProfileTabButton::button);
    c.Field("toggleObject", &ProfileTabButton::toggleObject);
}

// The handler is stored even when there is no toggle to listen to. The listener is removed before
// it is added, so binding the same button again does not make one press arrive twice.
void ProfileTabButton::Bind(Ref<AbstractProfileHandler> handler) {
    mHandler = std::move(handler);
    if (!button) return;
    const auto listener = Callback<bool>::Bind(this, &ProfileTabButton::OnToggled);
    button->onValueChanged.Remove(listener);
    button->onValueChanged.Add(listener);
}

// Changing tabs also reports the toggle that goes off; only the one going on is passed to the
// handler.
void ProfileTabButton::OnToggled(bool on) {
    if (on && mHandler) mHandler->OnToggleChange(toggleId);
}

void ProfileTabContent::Describe(Class<ProfileTabContent>& c) {
    c.Field("tabName", &ProfileTabContent::tabName);
    c.Field("tabKey", &ProfileTabContent::tabKey);
    c.Field("activeTabPref", &ProfileTabContent::activeTabPref);
    c.Field("contentPref", &ProfileTabContent::contentPref);
    c.Field("poupContentHandler", &ProfileTabContent::poupContentHandler);
    c.Field("contentSpecificData", &ProfileTabContent::contentSpecificData);
}

void ProfilePopupHandler::Describe(Class<ProfilePopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("listTabs", &ProfilePopupHandler::listTabs);
    c.Field("listTabContents", &ProfilePopupHandler::listTabContents);
    c.Method("OnClickClose", &ProfilePopupHandler::OnClickClose);
}

bool ProfilePopupHandler::HasContentFor(const std::string& key) const {
    return std::any_of(listTabContents.begin(), listTabContents.end(),
                       [&](const Ref<ProfileTabContent>& content) { return content && content->tabKey == key; });
}

// Content and button must not be null, which both calls in SetAsset ensure. A content without a
// handler is skipped silently.
void ProfilePopupHandler::Select(const Ref<ProfileTabContent>& content, const Ref<ProfileTabButton>& button) {
    if (content->poupContentHandler) content->poupContentHandler->OnToggleChange(button->toggleId);
}

void ProfilePopupHandler::SetAsset(Value, const Args& data) {
    if (data.Empty()) return;
    // Has to be stored before the loop over the tabs, because SetTabContents reads it to fill the
    // handlers.
    contentData = data;
    for (const Value& item : data) {
        // Items are told apart by type, not by position; if there were several texts, the last
        // would be the key. Flags with another key are passed over here but still reach the
        // handlers inside contentData.
        if (auto text = item.Get<std::string>()) itemKey = *text;
        if (auto flag = item.As<ProfileFlag>(); flag && flag->key == ProfileLoader::kFirstPackage)
            firstPackage = flag->value;
    }
    // A tab nobody has: the pop-up still opens, in its own order, on its first tab.
    if (!itemKey.empty() && !HasContentFor(itemKey)) {
        // Clearing the key also protects the first-package branch below, which dereferences its
        // search result without testing it.
        LogInfo("Social", "no profile tab '{}'", itemKey);
        itemKey.clear();
    }
    for (size_t i = 0; i < listTabs.size(); ++i) {
        // A button without a content at its index gets no setup and keeps its own captions.
        if (i >= listTabContents.size() || !listTabContents[i]) continue;
        const Ref<ProfileTabButton>& button = listTabs[i];
        // Runs once, since the key is cleared at its end. With contents A, B, C and key C, the
        // first button gets C and the list becomes C, A, B, so the next turns pair the second
        // button with A and the third with B.
        if (firstPackage && !itemKey.empty()) {
            if (!button) continue;
            auto found = std::find_if(listTabContents.begin(), listTabContents.end(),
                                      [&](const Ref<ProfileTabContent>& c) { return c && c->tabKey == itemKey; });
            // Copied, because erasing the element would otherwise take away the reference still
            // needed for the insert.
            Ref<ProfileTabContent> content = *found;
            SetTabContents(content, button);
            Select(content, button);
            listTabContents.erase(found);
            listTabContents.insert(listTabContents.begin(), content);
            LogInfo("Social", "Key Content moved to first index");
            itemKey.clear();
            continue;
        }
        const Ref<ProfileTabContent>& content = listTabContents[i];
        SetTabContents(content, button);
        // With the requested tab third, the first turn switches the first tab on and the third
        // turn then selects the requested one. If the requested tab is itself first, only this
        // branch runs.
        if (!itemKey.empty() && content->tabKey == itemKey && button) {
            Select(content, button);
            itemKey.clear();
        } else if (i == 0 && button) {
            ToggleGroupHandler::EnableToggleItem(button->toggleId);
        }
    }
}

void ProfilePopupHandler::SetTabContents(const Ref<ProfileTabContent>& content,
                                         const Ref<ProfileTabButton>& component) {
    if (!content || !component) return;
    if (!content->tabName.empty()) {
        const std::string caption = Engine::Get().GetTexts().Get(content->tabName);
        SetText(component->lblNameActive,
                component->activeLblNoUpperCase ? caption : Cased(caption, LabelCasing::Upper));
        SetText(component->lblNameInactive, caption);
    }
    // The content's objects join the list the button's toggle component activates, so they are
    // shown along with the tab.
    if (component->toggleObject) {
        for (const Ref<Object>& shown : {content->contentPref, content->activeTabPref})
            if (shown) component->toggleObject->Activate.push_back(shown);
    }
    if (!content->poupContentHandler) return;
    component->Bind(content->poupContentHandler);
    // The pop-up passes itself as the target. A content marked contentSpecificData is still bound
    // to its button but has to get its data elsewhere.
    if (!contentData.Empty() && !content->contentSpecificData)
        content->poupContentHandler->SetAsset(Value(Ref<Component>(this)), contentData);
}

} // namespace hv
