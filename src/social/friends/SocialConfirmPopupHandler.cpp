#include "social/friends/SocialConfirmPopupHandler.h"

#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(SocialConfirmPopupHandler);

void SocialConfirmPopupHandler::Describe(Class<SocialConfirmPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("blockMessageLbl", &SocialConfirmPopupHandler::blockMessageLbl);
    c.Field("btnCommon1", &SocialConfirmPopupHandler::btnCommon1);
    c.Field("lblBtnCommon1", &SocialConfirmPopupHandler::lblBtnCommon1);
    c.Field("btnCommon2", &SocialConfirmPopupHandler::btnCommon2);
    c.Field("lblBtnCommon2", &SocialConfirmPopupHandler::lblBtnCommon2);
    c.Method("OnClickCommon1", &SocialConfirmPopupHandler::OnClickCommon1);
    c.Method("OnClickCommon2", &SocialConfirmPopupHandler::OnClickCommon2);
}

void SocialConfirmPopupHandler::SetAsset(Value target, const Args& dataList) {
    if (auto opener = target.Opt<Ref<Component>>(); opener && dynamic_cast<ISocialConfirmCallBack*>(opener->Get()))
        confirmCallBack = *opener;
    if (btnCommon1) btnCommon1->SetActive(false);
    if (btnCommon2) btnCommon2->SetActive(false);
    for (const Value& item : dataList) {
        if (auto text = item.Opt<std::string>()) SetText(blockMessageLbl, *text);
        auto keys = item.Opt<std::vector<std::string>>();
        if (!keys) continue;
        // "reject" and "delete" share the first button: the later caption shows, and one tap answers both.
        for (const std::string& key : *keys) {
            const bool second = key == "block";
            if (!second && key != "reject" && key != "delete") continue;
            const Ref<Object>& button = second ? btnCommon2 : btnCommon1;
            if (!button) continue;
            button->SetActive(true);
            SetText(second ? lblBtnCommon2 : lblBtnCommon1, Text(second            ? "SOCIAL_BLOCK"
                                                                 : key == "reject" ? "SOCIAL_REJECT"
                                                                                   : "SOCIAL_DELETE"));
            (second ? mSecondKeys : mFirstKeys).push_back(key);
        }
    }
}

void SocialConfirmPopupHandler::Answer(std::vector<std::string> keys) {
    auto* opener = confirmCallBack ? dynamic_cast<ISocialConfirmCallBack*>(confirmCallBack.Get()) : nullptr;
    confirmCallBack = {};
    Close();
    if (!opener) return;
    for (const std::string& key : keys)
        opener->OnClickAction(key);
}

} // namespace hv
