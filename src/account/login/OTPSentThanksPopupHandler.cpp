#include "account/login/OTPSentThanksPopupHandler.h"
#include "account/login/LoginViews.h"
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(OTPSentThanksPopupHandler);
HV_COMPONENT(PlayForFunPopupHandler);

void OTPSentThanksPopupHandler::Describe(Class<OTPSentThanksPopupHandler>& c) {
    c.Field("_LblMessage", &OTPSentThanksPopupHandler::_LblMessage);
    c.Field("_LblEmail", &OTPSentThanksPopupHandler::_LblEmail);
    c.Method("OnClickThanks", &OTPSentThanksPopupHandler::OnClickThanks);
}

void OTPSentThanksPopupHandler::Reset() { throw std::logic_error("the code-sent notice cannot be reset"); }

void OTPSentThanksPopupHandler::SetAsset(Value, const Args& data) {
    using Pair = std::pair<std::string, std::string>;
    for (size_t i = 0; i < data.Size(); ++i) {
        const Pair* pair = data[i].Get<Pair>();
        if (!pair) continue;
        if (pair->first == KEY_EMAIL) SetText(_LblEmail, pair->second);
        if (pair->first == KEY_MESSAGE) SetText(_LblMessage, pair->second);
    }
}

void OTPSentThanksPopupHandler::OnClickThanks() {
    loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
    Destroy(Owner());
}

void PlayForFunPopupHandler::Describe(Class<PlayForFunPopupHandler>& c) {
    c.Field("title", &PlayForFunPopupHandler::title);
    c.Field("message1", &PlayForFunPopupHandler::message1);
    c.Field("message2", &PlayForFunPopupHandler::message2);
    c.Field("message3", &PlayForFunPopupHandler::message3);
    c.Field("lblBtn", &PlayForFunPopupHandler::lblBtn);
    c.Method("OnClickIUnderstand", &PlayForFunPopupHandler::OnClickIUnderstand);
}

void PlayForFunPopupHandler::SetAsset(Value, const Args& data) {
    auto info = data.Empty() ? nullptr : data[0].As<PlayForFunData>();
    if (!info) return;
    if (!info->Title.empty()) SetText(title, info->Title);
    const Ref<Label>* lines[] = {&message1, &message2, &message3};
    for (size_t i = 0; i < 3 && i < info->MessageList.size(); ++i)
        SetText(*lines[i], info->MessageList[i]);
    if (!info->ButtonActionList.empty() && !info->ButtonActionList.front().first.empty())
        SetText(lblBtn, info->ButtonActionList.front().first);
}

void PlayForFunPopupHandler::OnClickIUnderstand() {
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    Destroy(Owner());
}

} // namespace hv
