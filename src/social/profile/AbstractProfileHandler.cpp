/*
 * Keeps a tab's profile and decides when the tab is filled. SetAsset only stores the profile,
 * OnToggleChange fills from it on the first selection, and SetContentFromExternalSource replaces
 * it and fills at once.
 */
#include "social/profile/AbstractProfileHandler.h"
#include "social/profile/CommonProfileFields.h"
#include "social/profile/SlotProfileInfo.h"
#include "ui/tweens/ToggleGroupHandler.h"

namespace hv {

void AbstractProfileHandler::Describe(Class<AbstractProfileHandler>& c) {
    c.Extends<PopupContentHandler>();
    c.Field("commonProfileFields", &AbstractProfileHandler::commonProfileFields);
}

void AbstractProfileHandler::SetAsset(Value, const Args& data) {
    if (auto profile = data.FirstAs<SlotProfileInfo>()) profileInfo = profile;
}

void AbstractProfileHandler::OnToggleChange(int id) {
    if (id <= 0 || !profileInfo) return;
    isToggleOn = static_cast<bool>(ToggleGroupHandler::EnableToggleItem(id));
    if (!isToggleOn || !isFirstTime) return;
    if (commonProfileFields) commonProfileFields->FillContents(*profileInfo);
    FillContent(Args{Value(profileInfo)});
    // Cleared only after a fill, so a selection that did not switch on leaves the fill for the
    // next one. An outside fill does not clear it, so the first selection afterwards fills once
    // more, from the newer profile.
    isFirstTime = false;
}

void AbstractProfileHandler::SetContentFromExternalSource(const std::shared_ptr<SlotProfileInfo>& profile) {
    if (!profile) return;
    profileInfo = profile;
    if (commonProfileFields) commonProfileFields->FillContents(*profile);
    FillContent(Args{Value(profile)});
}

} // namespace hv
