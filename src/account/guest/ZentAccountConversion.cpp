/*
 * Shows a conversion button to guests and starts the conversion when it is pressed.
 */
#include "account/guest/ZentAccountConversion.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "engine/Log.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(ZentAccountConversion);

void ZentAccountConversion::Describe(Class<ZentAccountConversion>& c) {
    c.Field("_ZentAccountConversionGo", &ZentAccountConversion::_ZentAccountConversionGo);
    c.Method("ConvertToZentUser", &ZentAccountConversion::ConvertToZentUser);
}

void ZentAccountConversion::OnCreated() {
    // "GUST" is the guest's provider code. The button is set here and not on a later change of
    // provider.
    if (_ZentAccountConversionGo) _ZentAccountConversionGo->SetActive(AuthService::Provider() == "GUST");
}

void ZentAccountConversion::ConvertToZentUser() {
    // False means that no conversion was started, so no status dialog is opened and only a log
    // line is left.
    if (ZentLoginRequest::ConvertUser()) {
        StatusDialog::Show();
        return;
    }
    LogInfo("account", "Only Guest users can be converted || Logged in as : {}", AuthService::Provider());
}

} // namespace hv
