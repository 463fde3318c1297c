/*
 * Starts a guest's Facebook conversion from a panel button and then removes the panel, without
 * looking at what the conversion call returns.
 */
#include "account/guest/GuestUserConversionHandler.h"
#include "account/login/SocialLoginRequest.h"

namespace hv {

HV_COMPONENT(GuestUserConversionHandler);

void GuestUserConversionHandler::Describe(Class<GuestUserConversionHandler>& c) {
    c.Method("OnClickFB", &GuestUserConversionHandler::OnClickFB);
    c.Method("OnClickSignUpEmail", &GuestUserConversionHandler::OnClickSignUpEmail);
}

void GuestUserConversionHandler::OnClickFB() {
    FacebookLoginRequest::ConvertUser();
    Destroy(Owner());
}

} // namespace hv
