/*
 * Requests a profile, the player's own or another's, and opens the matching pop-up when the answer
 * comes. Each request gets its own ProfileLoader carrying the options until then, and
 * UserProfileListener picks the pop-up by isOtherUser. Whatever the outcome, the listener ends by
 * calling the caller's delegate, if one was given, and hiding the status dialog.
 */
#include "social/profile/ProfileLoader.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/ProfileRequest.h"
#include "social/profile/SlotProfileInfo.h"

namespace hv {

namespace {
// The lambda holds a shared pointer because nothing else owns the loader once the request is sent;
// a plain pointer would dangle when the answer arrives.
HTTPResponseDelegate ListenerOf(const std::shared_ptr<ProfileLoader>& loader) {
    return HTTPResponseDelegate::Function([loader](const HTTPResponse& r) { loader->UserProfileListener(r); });
}

/// Fills the root handler of a pop-up just made.
void Fill(const Ref<Object>& popup, const Args& data) {
    // Open may give no object, and the object may have no handler; then nothing is filled. The
    // target stays empty, as no tab opened this pop-up.
    if (!popup) return;
    if (auto handler = popup->Get<AssetParser>()) handler->SetAsset(Value(), data);
}
} // namespace

void ProfileLoader::GetUserProfile(const std::string& key, bool firstPackage, bool sceneWebView, bool isPortraits) {
    auto loader = std::make_shared<ProfileLoader>();
    loader->profileKey = key;
    loader->isFirstPackage = firstPackage;
    loader->loadLinkWebViewInScene = sceneWebView;
    loader->loadWeViewPortraits = isPortraits;
    // Shown before sending, so that the Hide in the listener always comes after it.
    StatusDialog::Show();
    ProfileRequest::CreateGetUserProfile(ListenerOf(loader), true, false)->SendReq();
}

void ProfileLoader::GetOtherUserProfile(const std::string& id, bool isShowStatusDialog,
                                        HTTPResponseDelegate responseDelegate, Value extraData) {
    extraDataOtherUser = std::move(extraData);
    if (isShowStatusDialog) StatusDialog::Show();
    auto loader = std::make_shared<ProfileLoader>();
    loader->mResponseDelegate = std::move(responseDelegate);
    loader->isOtherUser = true;
    ProfileRequest::CreateGetOtherUserProfile(ListenerOf(loader), id)->SendReq();
}

// The three flags share one type and differ only by their tag, so each value must stay paired with
// its own constant. The profile comes first and the key second.
Args ProfileLoader::OwnProfileData(const std::shared_ptr<SlotProfileInfo>& profile, const std::string& key,
                                   bool firstPackage, bool sceneWebView, bool isPortraits) {
    return Args{Value(profile), Value(key), Value(std::make_shared<ProfileFlag>(kFirstPackage, firstPackage)),
                Value(std::make_shared<ProfileFlag>(kLinkInScene, sceneWebView)),
                Value(std::make_shared<ProfileFlag>(kLinkPortrait, isPortraits))};
}

void ProfileLoader::UserProfileListener(const HTTPResponse& response) {
    switch (response.responseStatus) {
    case ResponseStatus::Success: {
        auto profile = SlotProfileInfo::Parse(response.responseData);
        // Leaves the switch, not the method: the delegate and the Hide below still have to run, or
        // the status dialog would stay on screen.
        if (!profile) break;
        const Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
        if (isOtherUser)
            Fill(SlotPopupConfig::Open(&SlotPopupConfig::_OtherUserProfile, canvas),
                 Args{Value(profile), extraDataOtherUser});
        else
            Fill(SlotPopupConfig::Open(&SlotPopupConfig::_ProfilePopup, canvas),
                 OwnProfileData(profile, profileKey, isFirstPackage, loadLinkWebViewInScene, loadWeViewPortraits));
        break;
    }
    default:
        // Fail and ServerError count as refusals even when no alert came with them, so only other
        // statuses are logged.
        if (!profilefill::ShowRefusal(response)) LogInfo("Social", "default : {}", response.responseData);
        break;
    }
    // Called for failures too, with the raw response, so the caller must check the status itself.
    // On success the pop-up has already been filled by now.
    if (mResponseDelegate) mResponseDelegate(response);
    StatusDialog::Hide();
}

} // namespace hv
