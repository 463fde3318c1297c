#pragma once
// The login-type chooser: a guest picks how to turn the guest account into a full one (e-mail, Facebook, Apple),
// with captions from the server's guest offer. The e-mail button activates the account instead when the offer
// says so.
#include "account/records/GuestUserContent.h"
#include "app/core/AssetParser.h"

namespace hv {

class Button;
class Label;

class SettingsLoginTypeHandler final : public AssetParser {
public:
    static void Describe(Class<SettingsLoginTypeHandler>& c);

    Ref<Button> connect_Btn, login_Btn;
    Ref<Label> lblBtnConnect, lblBtnLogin, title, titleMsg;
    std::shared_ptr<GuestUserContent> guestUserContent;
    std::string emailLoginCommand;
    bool registerTitle = false;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void PopupTurnedOff() override { DeInit(); }
    void OnclickLogin();
    void ConnectWithFacebook();
    void ConvertGuestToApple();
    void OnClickClose() { DeInit(); }
};

} // namespace hv
