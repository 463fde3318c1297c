/*
 * Fills the AppNeighbours hook table with lambdas that forward to StatusDialog, AlertDialog and
 * AlertDialogInfo, so a caller that knows just the table can reach the dialogs. Alerts travel
 * through the hooks as shared AlertDialogInfo objects: some hooks make or fetch one, others
 * rewrite its actionCB, and showAlert puts it up. A rewritten callback is therefore seen by
 * everyone who holds that alert.
 */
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
    // The fallback alert of an answer that brought none becomes the answer's own.
    app.setResponseAlert = [](Value& response, const std::shared_ptr<AlertDialogInfo>& info) {
        const auto* answer = response.Get<HTTPResponse>();
        if (!answer) return;
        // The answer is reached through a pointer to const, so a copy takes the alert and then
        // replaces the whole Value.
        HTTPResponse withAlert = *answer;
        withAlert.alertinfo = info;
        response = Value(std::move(withAlert));
    };
    app.onAlertAnswered = [](const std::shared_ptr<AlertDialogInfo>& info, const std::function<void()>& answered) {
        if (!info) return;
        // The earlier callback is saved before it is overwritten, and runs first. Calling this
        // hook with A and then with B on one alert runs the original, A, B.
        auto own = info->actionCB;
        info->actionCB = AlertResponseDelegate::Function([own, answered](const std::shared_ptr<AlertDialogInfo>& i) {
            if (own) own(i);
            if (answered) answered();
        });
    };
    app.routeAlertCommands = [](const std::shared_ptr<AlertDialogInfo>& info) {
        if (!info) return;
        // This replaces the alert's callback instead of chaining it, so calling it after
        // onAlertAnswered drops what that hook added.
        info->actionCB = AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& i) {
            // The listener is looked up when the alert is answered, so it may be set later than
            // this hook runs.
            if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(i);
        });
    };
    // A question with buttons: the chosen button's command goes back to the asker.
    app.showPrompt = [](const std::string& message, const std::vector<AppNeighbours::PromptButton>& buttons,
                        const std::function<void(const std::string&)>& answered) {
        std::vector<AlertDialogAction> actions;
        actions.reserve(buttons.size());
        for (const auto& [caption, command] : buttons)
            actions.push_back({caption, command});
        auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
            message, "", AlertResponseDelegate::Function([answered](const std::shared_ptr<AlertDialogInfo>& answer) {
                if (answered && answer) answered(answer->command);
            }),
            actions);
        if (alert) AlertDialog::Create(alert);
    };
    AlertDialog::ServeRestClient();
}

} // namespace hv
