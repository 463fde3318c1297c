/*
 * Shows the address handed to the pop-up and leads back to the e-mail view, whether the player
 * taps the button or the pop-up is turned off.
 */
#include "lobby/help/GetHelpPopupHandler.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

void GetHelpPopupHandler::Describe(Class<GetHelpPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_LblEmail", &GetHelpPopupHandler::_LblEmail);
    c.Method("OnClickChangeEmail", &GetHelpPopupHandler::OnClickChangeEmail);
    c.Method("OnClickResendCode", &GetHelpPopupHandler::OnClickResendCode);
}

void GetHelpPopupHandler::SetAsset(Value, const Args& data) {
    // Each text overwrites the one before. An empty text is passed on too.
    for (const Value& item : data)
        if (auto text = item.Get<std::string>()) SetText(_LblEmail, *text);
}

void GetHelpPopupHandler::OnClickChangeEmail() {
    if (auto controller = ViewController::pInstance()) controller->LoadView(&ZENTGameState::Login().Email_Migrate);
    // Follows the navigation request and runs even when there is no controller.
    DeInit();
}

void GetHelpPopupHandler::Reset() { throw std::logic_error("the get-help pop-up is never reset"); }

HV_COMPONENT(GetHelpPopupHandler);

} // namespace hv
