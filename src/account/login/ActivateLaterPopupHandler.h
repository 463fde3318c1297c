#pragma once
// The activate-later pop-up of the code view: the player keeps playing without confirming the address now, and
// the answer goes back to the code view.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class ActivateLaterPopupHandler final : public AssetParser, public ILoginCredentials, public ILoginResponseHandler {
public:
    static void Describe(Class<ActivateLaterPopupHandler>& c);

    std::string mUserLevel, mEmail;
    Ref<Component> target;
    Ref<Label> _LblUserLvl, _LblDescription, _LblDisclaimer;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    std::string UserEmail() const override { return mEmail; }
    std::string TOS() const override { return "True"; }
    void OnClickContinue();
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
};

} // namespace hv
