#pragma once
// Behind a sign-out button: asks for confirmation, then signs out through the session service. Every sign-out
// button asks through AskToSignOut; its answer needs nothing of the screen that asked, which may have closed (a
// quick menu closes at the tap).
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>

namespace hv {

class AlertDialogInfo;

class LogoutHandler final : public Component {
public:
    static void Describe(Class<LogoutHandler>& c);
    using Answer = void (*)(const std::shared_ptr<AlertDialogInfo>&);
    void OnClickLogout() { AskToSignOut(); }
    /// The question (sign out, or cancel), answered to `answer`: a function, as the screen that asked may be gone.
    static void AskToSignOut(Answer answer = &LogoutHandler::AlertDialogActionListener_AppQuit);
    /// On Continue the busy dialog goes up and the session service signs out; any other answer does nothing.
    static void AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& info);
};

} // namespace hv
