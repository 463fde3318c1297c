/*
 * Runs the edit pop-up from the opening tab's data to the saved answer. SetAsset remembers the tab
 * and prefills the fields, OnClickSaveProfile sends their texts, and EditProfileResponseListner
 * hands the parsed answer back to the tab, updates the displayed name and closes. Each failure
 * returns before Close, so the pop-up stays open for another try.
 */
#include "social/profile/EditProfilePopupHandler.h"
#include "account/records/UserDetails.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/InputField.h"
#include "lobby/header/AbstractGameHeaderHandler.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/profile/AbstractProfileHandler.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/ProfileRequest.h"
#include "social/profile/SlotProfileInfo.h"

namespace hv {

HV_COMPONENT(EditProfilePopupHandler);

void EditProfilePopupHandler::Describe(Class<EditProfilePopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("userAvatar", &EditProfilePopupHandler::userAvatar);
    c.Field("msgLbl", &EditProfilePopupHandler::msgLbl);
    c.Field("userNameLbl", &EditProfilePopupHandler::userNameLbl);
    c.Field("lineGo", &EditProfilePopupHandler::lineGo);
    c.Method("OnclickEdit", &EditProfilePopupHandler::OnclickEdit);
    c.Method("OnClickSaveProfile", &EditProfilePopupHandler::OnClickSaveProfile);
    c.Method("OnClickClose", &EditProfilePopupHandler::OnClickClose);
}

namespace {
// The kept text changes only when this runs, which is at a save, not while typing. Save "Ann",
// clear the field and save again: "Ann" is sent once more. Clear a prefilled field before the
// first save and the result is empty, because prefilling does not touch the kept text.
std::string Kept(const Ref<InputField>& field, std::string& kept) {
    if (field && !field->Text().empty()) kept = field->Text();
    return kept;
}

/// The header and the stored name follow a new name at once, not only at the next sign-in.
void ShowNewName(const std::shared_ptr<SlotProfileInfo>& profile) {
    const std::string name = profile->UserDetailsInfo ? profile->UserDetailsInfo->DisplayName : std::string();
    // An answer without a name must not blank the header or the stored name.
    if (name.empty()) return;
    UserProperty::UserDisplayName = name;
    PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, name);
    if (AbstractGameHeaderHandler::Instance) AbstractGameHeaderHandler::Instance->UserName(name);
}
} // namespace

std::string EditProfilePopupHandler::Name() { return Kept(userNameLbl, name); }
std::string EditProfilePopupHandler::Msg() { return Kept(msgLbl, msg); }

void EditProfilePopupHandler::SetAsset(Value target, const Args& data) {
    // Taken before the data is checked, so the tab is known even when there is nothing to prefill.
    if (auto tab = target.Get<Ref<AbstractProfileHandler>>()) profileIns = *tab;
    if (data.Empty()) return;
    auto profile = data[0].As<SlotProfileInfo>();
    if (!profile) return;
    mProfileInfo = profile;
    if (const auto& block = profile->ProfileInfo) {
        if (userAvatar && !block->AvUrl.empty()) userAvatar->SetAsset(Value(), Args{Value(block->AvUrl)});
        if (msgLbl && !block->MindMessage.empty()) msgLbl->SetText(block->MindMessage);
    }
    if (const auto& details = profile->UserDetailsInfo)
        if (userNameLbl && !details->DisplayName.empty()) userNameLbl->SetText(details->DisplayName);
}

void EditProfilePopupHandler::OnclickEdit() {
    if (lineGo) lineGo->SetActive(true);
}

void EditProfilePopupHandler::OnClickSaveProfile() {
    auto listener =
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &EditProfilePopupHandler::EditProfileResponseListner));
    // The message goes first and the name second. Both are strings, so a swap would go unnoticed
    // by the compiler.
    ProfileRequest::SetUserProfile(listener, Msg(), Name())->SendReq();
}

void EditProfilePopupHandler::EditProfileResponseListner(const HTTPResponse& response) {
    // Fail and ServerError end here, with or without an alert; only the remaining statuses reach
    // the log line below.
    if (profilefill::ShowRefusal(response)) return;
    if (response.responseStatus != ResponseStatus::Success) {
        LogInfo("Social", "default : {}", response.responseData);
        return;
    }
    auto profile = SlotProfileInfo::Parse(response.responseData);
    // Without a readable profile or a tab to refill, neither the name nor the pop-up changes.
    if (!profile || !profileIns) return;
    profileIns->SetContentFromExternalSource(profile);
    ShowNewName(profile);
    Close();
}

} // namespace hv
