/*
 * Offers to link a player's card in a pop-up built from pending connection info. The static entry
 * point takes that info out of UserProperty and opens the template with it; SetAsset then fills
 * the texts and buttons, and Act carries out the choice once and destroys the pop-up.
 */
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "operator/OperatorPopups.h"
#include "operator/card/TrellisCardHandler.h"

namespace hv {

HV_COMPONENT(TrellisCardLinkPopup);

namespace {

// Button i stands for action i. With one action, button 0 is shown and button 1 hidden. An action
// without an "enabled" entry counts as enabled, and an empty caption keeps the template's text.
void FillAction(const Ref<Button>& button, const std::vector<Json>& actions, size_t i) {
    if (!button) return;
    button->Owner()->SetActive(i < actions.size());
    if (i >= actions.size()) return;
    button->SetInteractable(!actions[i].Has("enabled") || actions[i]["enabled"].Bool());
    if (Ref<Object> caption = button->Owner()->FindDeep("Label"))
        if (auto label = caption->Get<Label>(); label && !actions[i]["button"].Text().empty())
            label->SetText(actions[i]["button"].Text());
}

} // namespace

void TrellisCardLinkPopup::Describe(Class<TrellisCardLinkPopup>& c) {
    c.Extends<AssetParser>();
    c.Field("lblTitle", &TrellisCardLinkPopup::lblTitle);
    c.Field("lblMsg", &TrellisCardLinkPopup::lblMsg);
    c.Field("_LinkBtn", &TrellisCardLinkPopup::_LinkBtn);
    c.Field("_LinkLaterBtn", &TrellisCardLinkPopup::_LinkLaterBtn);
    c.Method("OnClickLinkUser", &TrellisCardLinkPopup::OnClickLinkUser);
    c.Method("OnClickLinkLaterUser", &TrellisCardLinkPopup::OnClickLinkLaterUser);
}

bool TrellisCardLinkPopup::isTrelliscardConfirmLinked() {
    // The info is taken and cleared before opening, so one offer leads to at most one pop-up, even
    // if opening fails.
    auto pending = std::move(UserProperty::LinkTrellisCardPopupInfo);
    UserProperty::LinkTrellisCardPopupInfo = nullptr;
    if (!pending) return false;
    return static_cast<bool>(operatorui::OpenPopup(kTemplate, Args{Value(pending)}));
}

void TrellisCardLinkPopup::SetAsset(Value, const Args& data) {
    auto* info = data.Empty() ? nullptr : data[0].Get<std::shared_ptr<KXConnectInfo>>();
    if (!info || !*info) return;
    connectInfo = *info;
    // Empty texts leave the template's wording in place.
    if (lblTitle && !connectInfo->Title.empty()) lblTitle->SetText(connectInfo->Title);
    if (lblMsg && !connectInfo->Descriptions.empty()) lblMsg->SetText(connectInfo->Descriptions.front());
    FillAction(_LinkBtn, connectInfo->Actions, 0);
    FillAction(_LinkLaterBtn, connectInfo->Actions, 1);
}

void TrellisCardLinkPopup::Act(int action) {
    // A second click must not broadcast or open the page again.
    if (mDone) return;
    mDone = true;
    // The command decides, not the button: if action 0 is anything but "LINK", pressing it only
    // closes the pop-up. The range checks come first because the list may be shorter than the
    // index.
    const bool link = connectInfo && action >= 0 && static_cast<size_t>(action) < connectInfo->Actions.size() &&
                      connectInfo->Actions[static_cast<size_t>(action)]["command"].Text() == "LINK";
    // Sent for either choice, so declining the link also lets LobbyReady listeners go on.
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    if (link) TrellisCardHandler::OpenLinkPage(connectInfo->OpenIdUrl);
    Destroy(Owner());
}

} // namespace hv
