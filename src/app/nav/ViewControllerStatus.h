#pragma once
// The navigator's states, a scene manager's answer to a switch, and the kinds of navigation failure.
#include "base/EnumNames.h"

namespace hv {

enum class ViewControllerStatus {
    Free = 0,
    ViewRequest = 1, // a view loader is fetching data
    ViewSwitch = 2,
    SceneSwitch = 3,
    LoadinResources = 4, // never entered by the navigator
    OnHold = 5,
};
HV_ENUM_NAMES(ViewControllerStatus, Free, ViewRequest, ViewSwitch, SceneSwitch, LoadinResources, OnHold)

enum class UpdateViewStatus { Failed = 0, Redirect = 1, InComplete = 2, Complete = 3 };
HV_ENUM_NAMES(UpdateViewStatus, Failed, Redirect, InComplete, Complete)

enum class LoadViewError {
    None = 0,
    Alert = 1,
    Redirection_Alert = 2,
    Redirection = 3,
    InvalidData = 4,
    Server_ServerError = 5,
    Server_AuthFailed = 6,
};
HV_ENUM_NAMES(LoadViewError, None, Alert, Redirection_Alert, Redirection, InvalidData, Server_ServerError,
              Server_AuthFailed)

} // namespace hv
