/*
 * Fills the two labels of the code-sent notice from keyed strings; its button, or closing it,
 * loads the code view first and then destroys the notice's object.
 */
#include "account/login/OTPSentThanksPopupHandler.h"
#include "account/login/LoginViews.h"
#include "app/core/BroadcastManager.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(OTPSentThanksPopupHandler);

void OTPSentThanksPopupHandler::Describe(Class<OTPSentThanksPopupHandler>& c) {
    c.Field("_LblMessage", &OTPSentThanksPopupHandler::_LblMessage);
    c.Field("_LblEmail", &OTPSentThanksPopupHandler::_LblEmail);
    c.Method("OnClickThanks", &OTPSentThanksPopupHandler::OnClickThanks);
}

void OTPSentThanksPopupHandler::Reset() { throw std::logic_error("the code-sent notice cannot be reset"); }

// Items of another type are skipped, and when a key comes twice the later pair wins. A key that
// does not come at all leaves its label untouched.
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

} // namespace hv
