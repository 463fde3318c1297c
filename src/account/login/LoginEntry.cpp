/*
 * Turns a click into a request to the view controller for the WelcomScreen view.
 */
#include "account/login/LoginEntry.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"

namespace hv {

HV_COMPONENT(LoginEntry);

void LoginEntry::OnClickSignIn() { ViewController::pInstance()->LoadView(&ZENTGameState::Login().WelcomScreen); }

} // namespace hv
