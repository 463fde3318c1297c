/*
 * Lets the player pick an avatar from a grid and sends the choice to the server. The pop-up passes
 * itself to its items, and a selected item calls SetUserAvatar, which stores the id and previews
 * the picture. OnRequestSelectAvatar sends that stored id. A successful answer carries the changed
 * profile, which refills the tab that opened the pop-up and updates the avatar address for the
 * rest of the program before the pop-up closes.
 */
#include "social/profile/ChooseAvatarHandler.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/profile/AbstractProfileHandler.h"
#include "social/profile/AvatarList.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/ProfileRequest.h"
#include "social/profile/SlotProfileInfo.h"
#include "ui/lists/GridViewManager.h"

namespace hv {

HV_COMPONENT(ChooseAvatarHandler);
HV_COMPONENT(ChooseAvatarItemHandler);

void ChooseAvatarHandler::Describe(Class<ChooseAvatarHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("avatarListView", &ChooseAvatarHandler::avatarListView);
    c.Field("imgUserAvatar", &ChooseAvatarHandler::imgUserAvatar);
    c.Field("toggleGroup", &ChooseAvatarHandler::toggleGroup);
    c.Method("OnRequestSelectAvatar", &ChooseAvatarHandler::OnRequestSelectAvatar);
    c.Method("OnClickClose", &ChooseAvatarHandler::OnClickClose);
}

using profilefill::Picture;

void ChooseAvatarHandler::SetAsset(Value opener, const Args& data) {
    // Only a profile tab counts as an opener. Without one, target stays empty and a successful
    // change skips the refill and the address update.
    if (auto tab = opener.Get<Ref<AbstractProfileHandler>>()) {
        target = *tab;
        Picture(imgUserAvatar, UserProperty::AvatharUrl());
    }
    auto page = data.FirstAs<AL>();
    if (!page || !page->AlListItemData || !avatarListView) return;
    // The rows are copied into a shared list of their own, so the grid does not depend on the page
    // record staying alive.
    auto rows = std::make_shared<ListItems>(*page->AlListItemData);
    avatarListView->SetList(rows, nullptr, 0, Args{Value(page->AURL), Value(Ref<ChooseAvatarHandler>(this))});
}

void ChooseAvatarHandler::SetUserAvatar(const std::string& id, const std::string& url) {
    avatarId = id;
    Picture(imgUserAvatar, url);
}

void ChooseAvatarHandler::OnRequestSelectAvatar() {
    // Nothing has been picked yet. An item marked as selected picks itself while being filled, so
    // the id may already be that of the current avatar.
    if (avatarId.empty()) return;
    auto listener =
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &ChooseAvatarHandler::ChangeAvatarResponseListner));
    ProfileRequest::CreateRequestChangeAvatar(listener, avatarId)->SendReq();
}

void ChooseAvatarHandler::ChangeAvatarResponseListner(const HTTPResponse& response) {
    // Returning before Close leaves the pop-up open with the choice still stored, so the player
    // can send it again.
    if (profilefill::ShowRefusal(response) || response.responseStatus != ResponseStatus::Success) return;
    auto profile = SlotProfileInfo::Parse(response.responseData);
    if (profile && target) {
        target->SetContentFromExternalSource(profile);
        const std::string avatar = profile->ProfileInfo ? profile->ProfileInfo->AvUrl : std::string();
        // An answer without an address still refills the tab but leaves the stored avatar address
        // alone.
        if (!avatar.empty()) {
            BroadcastManager::BroadcastMessage(BroadcastKeys::AvatarUrl, Args{Value(avatar)});
            UserProperty::AvatharUrl(avatar);
        }
    }
    Close();
}

void ChooseAvatarItemHandler::Describe(Class<ChooseAvatarItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("imgAvatarUrl", &ChooseAvatarItemHandler::imgAvatarUrl);
    c.Field("itemToggle", &ChooseAvatarItemHandler::itemToggle);
    c.Method("OnSelectAvatar", &ChooseAvatarItemHandler::OnSelectAvatar);
    c.Method("OnToggled", &ChooseAvatarItemHandler::OnToggled);
}

void ChooseAvatarItemHandler::SetAsset(Value, const Args& data) {
    for (const Value& item : data) {
        if (auto row = item.As<ALArray>()) {
            avatarUrl = row->AURL;
            hasId = row->ID.has_value();
            currentAvatarId = row->ID.value_or("");
            selectedAvatarId = row->Selected;
        } else if (auto text = item.Get<std::string>()) {
            baseUrl = *text;
        } else if (auto popup = item.Get<Ref<ChooseAvatarHandler>>()) {
            target = *popup;
            // The toggle joins its group before SetContent runs, because SetContent may switch it
            // on or change the group's settings.
            if (itemToggle && target && target->PropToggleGroup()) itemToggle->SetGroup(target->PropToggleGroup());
        }
    }
    // Waits for the end of the loop because the full address needs both the row and the base
    // address, in whichever order they came.
    SetContent();
}

void ChooseAvatarItemHandler::SetContent() {
    // With an id the address is relative: base "img/" and "a1.png" give "img/a1.png". Without one
    // it is used unchanged.
    if (hasId) {
        Owner()->SetName(currentAvatarId);
        if (!avatarUrl.empty() && !baseUrl.empty()) {
            fullAvatarUrl = baseUrl + avatarUrl;
            Picture(imgAvatarUrl, fullAvatarUrl);
        }
    } else {
        Picture(imgAvatarUrl, avatarUrl);
    }
    if (selectedAvatarId) {
        OnSelectAvatar();
    } else if (itemToggle) {
        // The group must accept having no toggle on before this one is cleared. Clearing without
        // notification keeps the toggle's listeners from taking it for a click by the player.
        if (itemToggle->group) itemToggle->group->allowSwitchOff = true;
        itemToggle->SetIsOnWithoutNotify(false);
    }
}

// Reached by a click and, for the item marked as selected, from SetContent. The choice is handed
// to the pop-up before the toggle goes on, so listeners of the toggle already find it stored.
void ChooseAvatarItemHandler::OnSelectAvatar() {
    if (!target) return;
    if (hasId)
        target->SetUserAvatar(currentAvatarId, fullAvatarUrl);
    else
        target->SetUserAvatar(avatarUrl, avatarUrl);
    if (itemToggle) itemToggle->SetIsOn(true);
}

} // namespace hv
