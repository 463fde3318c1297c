/*
 * Fills one loyalty-card row and runs its button. SetAsset stores the opener, the row and the
 * profile, then FillContent draws the texts and passes the row's command to SetButtonEvent, which
 * binds the action that OnClickButton later runs. A link goes back through the card screen that
 * opened the row; a conversion opens the picker pop-up with the row's own block.
 */
#include "operator/card/TrellisCardItemHandler.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "operator/OperatorPopups.h"
#include "operator/card/TrellisCardHandler.h"

namespace hv {

HV_COMPONENT(TrellisCardItemHandler);

void TrellisCardItemHandler::Describe(Class<TrellisCardItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblTitle", &TrellisCardItemHandler::lblTitle);
    c.Field("lblSubTitle", &TrellisCardItemHandler::lblSubTitle);
    c.Field("lblValue1", &TrellisCardItemHandler::lblValue1);
    c.Field("lblButton", &TrellisCardItemHandler::lblButton);
    c.Field("goLinkTitle", &TrellisCardItemHandler::goLinkTitle);
    c.Field("btnCommon", &TrellisCardItemHandler::btnCommon);
    c.Method("OnClickButton", &TrellisCardItemHandler::OnClickButton);
}

void TrellisCardItemHandler::SetAsset(Value target, const Args& data) {
    if (auto opener = target.Get<Ref<Component>>()) kxInfoHandler = *opener;
    // Items are recognised by type, so their order does not matter. A refill that brings no
    // profile keeps the earlier one.
    for (const Value& item : data) {
        if (auto row = item.As<TrellisItemData>()) cardItemInfo = row;
        if (auto profile = item.As<LoyaltyProfile>()) pInfo = profile;
    }
    // Filling waits until the loop has ended, because SetButtonEvent reads pInfo and the profile
    // may come after the row.
    if (cardItemInfo) FillContent(*cardItemInfo);
}

void TrellisCardItemHandler::FillContent(const TrellisItemData& row) {
    const bool link = row.Action && row.Action->Command == TrellisActionCommand::Trl_Link;
    if (goLinkTitle) goLinkTitle->SetActive(link);
    if (lblTitle) {
        lblTitle->Owner()->SetActive(!link);
        lblTitle->SetText(row.Title);
    }
    if (lblSubTitle) lblSubTitle->SetText(row.SubTitle);
    if (lblValue1) lblValue1->SetText(row.Value1);
    const bool hasButton = row.Action && !row.Action->Name.empty();
    if (btnCommon) {
        btnCommon->Owner()->SetActive(hasButton);
        // hasButton is false when there is no action, so the short circuit also guards the read of
        // Enabled.
        btnCommon->SetInteractable(hasButton && row.Action->Enabled);
    }
    // The caption is looked up under the button just while lblButton is unset; later fills reuse
    // the label found.
    if (!lblButton && btnCommon)
        if (Ref<Object> caption = btnCommon->Owner()->FindDeep("Label")) lblButton = caption->Get<Label>();
    if (lblButton && hasButton) lblButton->SetText(row.Action->Name);
    // A row without an action passes an empty command, which clears the binding left by the
    // previous fill.
    SetButtonEvent(row.Action ? row.Action->Command : std::string());
}

void TrellisCardItemHandler::SetButtonEvent(const std::string& command) {
    // One action at a time: a reused row forgets what its earlier fill bound.
    btnDelegates = nullptr;
    Ref<TrellisCardItemHandler> self(this);
    // With an empty openIdUrl nothing is bound, and a click then does nothing.
    if (command == TrellisActionCommand::Trl_Link && pInfo && !pInfo->openIdUrl.empty())
        btnDelegates = [self] {
            if (self) self->OnClickTrellisLink();
        };
    else if (command == TrellisActionCommand::Trl_Convert)
        btnDelegates = [self] {
            if (self) self->OnClickTrellisConversion();
        };
}

void TrellisCardItemHandler::OnClickButton() {
    if (btnDelegates) btnDelegates();
}

void TrellisCardItemHandler::OnClickTrellisLink() {
    // The opener is held as a plain Component; if it is not the card screen, the cast gives null
    // and the click is dropped.
    auto* screen = dynamic_cast<TrellisCardHandler*>(kxInfoHandler.Get());
    if (screen && pInfo) screen->OnClickAttachTrellisCard(pInfo->openIdUrl);
}

void TrellisCardItemHandler::OnClickTrellisConversion() {
    if (!cardItemInfo || !cardItemInfo->TrellisConversionItem) return;
    // The pop-up gets the opener's own object unless the card screen names a parentGo, which takes
    // precedence.
    Ref<Object> opener = kxInfoHandler ? Ref<Object>(kxInfoHandler->Owner()) : Ref<Object>();
    if (auto* screen = dynamic_cast<TrellisCardHandler*>(kxInfoHandler.Get()); screen && screen->parentGo)
        opener = screen->parentGo;
    operatorui::OpenPopup(
        kConversionTemplate,
        Args{Value(cardItemInfo->TrellisConversionItem), Value(cardItemInfo->ItemKey), Value(pInfo), Value(opener)},
        Value(Ref<Component>(this)));
}

} // namespace hv
