/*
 * Puts a confirmation alert before the sign-out and calls AuthService::LogoutApp only when the
 * alert comes back with CONTINUE.
 */
#include "account/session/LogoutHandler.h"
#include "account/session/AuthService.h"
#include "engine/Registry.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(LogoutHandler);

void LogoutHandler::Describe(Class<LogoutHandler>& c) { c.Method("OnClickLogout", &LogoutHandler::OnClickLogout); }

void LogoutHandler::AskToSignOut(Answer answer) {
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        NetText("LOGOUT_THE_APP"), NetText("COMMON_LABEL_LOGOUT"), AlertResponseDelegate::Function(answer),
        {AlertDialogAction(AlertButton::CONTINUE(), AlertButtonCommand::CONTINUE),
         AlertDialogAction(AlertButton::CANCEL(), AlertButtonCommand::CANCEL)});
    AlertDialog::Create(alert);
}

void LogoutHandler::AlertDialogActionListener_AppQuit(const std::shared_ptr<AlertDialogInfo>& info) {
    if (!info || info->command != AlertButtonCommand::CONTINUE) return;
    // The dialog goes up first because LogoutApp(false) waits for the server's answer while a
    // keep-alive exists.
    StatusDialog::Show();
    AuthService::LogoutApp(false);
}

} // namespace hv
