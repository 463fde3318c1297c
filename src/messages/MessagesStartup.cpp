#include "messages/MessagesStartup.h"

#include "app/core/AppNeighbours.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/HTTPResponse.h"

namespace hv {

void MessagesStartup::Start() {
    auto& app = AppNeighbours::Get();
    app.showStatusDialog = [] { StatusDialog::Show(); };
    app.hideStatusDialog = [] { StatusDialog::Hide(); };
    app.reloadStatusDialog = [] { StatusDialog::ReloadInstance(); };
    app.showAlert = [](const std::shared_ptr<AlertDialogInfo>& info) { AlertDialog::Create(info); };
    app.simpleAlert = [](const std::string& message) { return AlertDialogInfo::GetSimpleAlertDialog(message); };
    // A failed view request shows the alert of the server's answer, when the answer brought one.
    app.responseAlert = [](const Value& response) -> std::shared_ptr<AlertDialogInfo> {
        const auto* answer = response.Get<HTTPResponse>();
        return answer ? answer->alertinfo : nullptr;
    };
    app.onAlertAnswered = [](const std::shared_ptr<AlertDialogInfo>& info, const std::function<void()>& answered) {
        if (!info) return;
        auto own = info->actionCB;
        info->actionCB = AlertResponseDelegate::Function([own, answered](const std::shared_ptr<AlertDialogInfo>& i) {
            if (own) own(i);
            if (answered) answered();
        });
    };
    app.routeAlertCommands = [](const std::shared_ptr<AlertDialogInfo>& info) {
        if (!info) return;
        info->actionCB = AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& i) {
            if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(i);
        });
    };
    AlertDialog::ServeRestClient();
}

} // namespace hv
