#pragma once
// Opens and closes a pop-up through the Animator beside it. The animator's "on" bool drives four states: off,
// turn-on, on and turn-off (the states tell the helper through the MenuState_* components below). Leaving turn-on
// tells the pop-up's handler PopupTurnedOn; leaving turn-off tells it PopupTurnedOff, which is where a handler
// that closed with an animation finally goes.
//
//   <Animator controller="anim/NotificationPopup"/><MenuAnimHelper/><MenuState_TurnOn/><MenuState_TurnOff/>
//
// The handler is the nearest AssetParser on the helper's own object or above it. TurnOn and TurnOff are the
// inherited UIAnimHelper ones.
#include "app/core/AssetParser.h"
#include "ui/tweens/UIAnimHelper.h"

namespace hv {

class MenuAnimHelper final : public UIAnimHelper {
public:
    static void Describe(Class<MenuAnimHelper>& c);

    void OnCreated() override;
    void StateExited_ON() override;
    void StateExited_TURNOFF() override;
    /// Switches the pop-up on at the end of this frame.
    void ShowPopup();

private:
    Task ShowAtEndOfFrame();
    Ref<AssetParser> _parentPopupHandler;
};

/// The animator states of a pop-up. Each passes the entry into or the exit from its state to the UIAnimHelper on
/// the animator's object; without one it does nothing.
class MenuState_On final : public Component {
public:
    static void Describe(Class<MenuState_On>& c);
    void OnStateEnter() {}
    void OnStateExit() {}
};

class MenuState_Off final : public Component {
public:
    static void Describe(Class<MenuState_Off>& c);
    void OnStateEnter() {}
    void OnStateExit() {}
};

class MenuState_TurnOn final : public Component {
public:
    static void Describe(Class<MenuState_TurnOn>& c);
    void OnStateEnter() {}
    void OnStateExit();
};

class MenuState_TurnOff final : public Component {
public:
    static void Describe(Class<MenuState_TurnOff>& c);
    void OnStateEnter();
    void OnStateExit();
};

} // namespace hv
