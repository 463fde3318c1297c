#pragma once
// Behind a sign-out button: asks for confirmation, then signs out through the session service.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>

namespace hv {

class AlertDialogInfo;

class LogoutHandler final : public Component {
public:
    static void Describe(Class<LogoutHandler>& c);
    void OnClickLogout();

private:
    static void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& info);
};

} // namespace hv
