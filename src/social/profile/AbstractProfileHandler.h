#pragma once
// The base of the own profile's tab contents: it keeps the profile the pop-up was filled with and, when its tab is
// first selected, fills itself (the shared fields first, then the tab's own). Later fills come only from outside,
// after the profile changed (a new avatar, a new name).
#include "messages/popups/PopupContentHandler.h"
#include <memory>

namespace hv {

class CommonProfileFields;
struct SlotProfileInfo;

class AbstractProfileHandler : public PopupContentHandler {
public:
    static void Describe(Class<AbstractProfileHandler>& c);

    Ref<CommonProfileFields> commonProfileFields;
    std::shared_ptr<SlotProfileInfo> profileInfo;

    /// Keeps the profile of the data list.
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    using PopupContentHandler::OnToggleChange;
    /// Switches on tab `id`; the first time, fills the tab. Nothing for id 0 or below, or without a profile.
    virtual void OnToggleChange(int id);
    virtual void FillContent(const Args& data) = 0;
    /// Fills the tab again from a profile that changed.
    virtual void SetContentFromExternalSource(const std::shared_ptr<SlotProfileInfo>& profile);

    bool isToggleOn = false;
    bool isFirstTime = true;
};

} // namespace hv
