#pragma once
// The guest prompt: the server's offer to turn a guest account into a full one. Each offered button that the
// pop-up has a place for is shown with the server's caption and starts that conversion (e-mail, Facebook, Apple)
// or activates the account now. The fixed buttons of the template serve when it opens without content.
#include "account/records/GuestUserContent.h"
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class RegisterGuestUser final : public AssetParser {
public:
    static void Describe(Class<RegisterGuestUser>& c);

    Ref<Object> _FacebookConnect_Btn, _EmailRegBtn, _AppleConnect_Btn, _ActivateBtn;
    Ref<Label> _FbBtn_Txt, _EmailRegBtn_Txt, _AppleConnect_Txt, _Activatetn_Txt;
    Ref<Label> lbl_fbChips, _HeadMsg, _HeadMsgSub, _HeadMsgDesc, _Desc, lbl_Title;
    std::string titleText;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { DeInit(); }
    void ClosePopup() { DeInit(); }
    void FillGuestUserContent(const GuestUserContent& content);
    void OnClickFBConnect();
    void OnClickEmailRegister();
    void OnClickAppleSignIn();
    void ActionHandler(const std::string& command);
};

} // namespace hv
