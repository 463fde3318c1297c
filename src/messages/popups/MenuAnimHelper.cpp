/*
 * Links the animator's state callbacks to the pop-up's handler. The MenuState_* components receive
 * entry and exit by name, and the turn-on and turn-off ones forward them to the helper on the same
 * object, which informs the handler found at creation.
 */
#include "messages/popups/MenuAnimHelper.h"

#include "engine/Object.h"

namespace hv {

HV_COMPONENT(MenuAnimHelper);
HV_COMPONENT(MenuState_On);
HV_COMPONENT(MenuState_Off);
HV_COMPONENT(MenuState_TurnOn);
HV_COMPONENT(MenuState_TurnOff);

void MenuAnimHelper::Describe(Class<MenuAnimHelper>& c) {
    c.Extends<UIAnimHelper>();
    c.Method("ShowPopup", &MenuAnimHelper::ShowPopup);
}

void MenuAnimHelper::OnCreated() {
    UIAnimHelper::OnCreated();
    if (!_animator) return; // removed itself: nothing to drive
    // Looked up once, so a later move under another parent keeps this handler.
    _parentPopupHandler = Obj().GetInParent<AssetParser>();
}

void MenuAnimHelper::StateExited_ON() {
    if (_parentPopupHandler) _parentPopupHandler->PopupTurnedOn();
}

// The handler hears of the close first; the scale then returns to 1, whatever the animation left.
// Without a handler neither happens.
void MenuAnimHelper::StateExited_TURNOFF() {
    if (!_parentPopupHandler) return;
    _parentPopupHandler->PopupTurnedOff();
    Obj().SetScale({1, 1});
}

void MenuAnimHelper::ShowPopup() { Start(ShowAtEndOfFrame()); }

// Waiting for the end of the frame lets the rest of this frame's work finish before the animation
// starts.
Task MenuAnimHelper::ShowAtEndOfFrame() {
    co_await EndOfFrame();
    TurnOn();
}

void MenuState_On::Describe(Class<MenuState_On>& c) {
    c.Method("OnStateEnter", &MenuState_On::OnStateEnter);
    c.Method("OnStateExit", &MenuState_On::OnStateExit);
}

void MenuState_Off::Describe(Class<MenuState_Off>& c) {
    c.Method("OnStateEnter", &MenuState_Off::OnStateEnter);
    c.Method("OnStateExit", &MenuState_Off::OnStateExit);
}

void MenuState_TurnOn::Describe(Class<MenuState_TurnOn>& c) {
    c.Method("OnStateEnter", &MenuState_TurnOn::OnStateEnter);
    c.Method("OnStateExit", &MenuState_TurnOn::OnStateExit);
}

void MenuState_TurnOn::OnStateExit() {
    // Looked up by base type; the virtual call reaches MenuAnimHelper's override.
    if (auto helper = Get<UIAnimHelper>()) helper->StateExited_ON();
}

void MenuState_TurnOff::Describe(Class<MenuState_TurnOff>& c) {
    c.Method("OnStateEnter", &MenuState_TurnOff::OnStateEnter);
    c.Method("OnStateExit", &MenuState_TurnOff::OnStateExit);
}

void MenuState_TurnOff::OnStateEnter() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateEntered_TURNOFF();
}

void MenuState_TurnOff::OnStateExit() {
    if (auto helper = Get<UIAnimHelper>()) helper->StateExited_TURNOFF();
}

} // namespace hv
