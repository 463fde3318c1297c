#pragma once
// What an answer's failure tells the rest of the app, counted through the framework's hooks: that the press is
// over (the coach mark's word), and that the navigator routed the buttons of the alert it shows. Alerts are shown
// as the client shows them. Lives on the stack of one test and takes its counting hooks back when it goes.
#include "app/core/AppNeighbours.h"
#include "messages/AlertDialog.h"
#include "net/HTTPResponse.h"

namespace hv::test {

struct FailureHooks {
    FailureHooks() {
        auto& app = AppNeighbours::Get();
        app.componentStateComplete = [this](const Component&) { ++completed; };
        app.routeAlertCommands = [this](const std::shared_ptr<AlertDialogInfo>&) { ++routed; };
        app.responseAlert = [](const Value& answer) {
            const auto* response = answer.Get<HTTPResponse>();
            return response ? response->alertinfo : nullptr;
        };
        app.showAlert = [](const std::shared_ptr<AlertDialogInfo>& info) { AlertDialog::Create(info); };
    }
    ~FailureHooks() {
        AppNeighbours::Get().componentStateComplete = nullptr;
        AppNeighbours::Get().routeAlertCommands = nullptr;
    }
    FailureHooks(const FailureHooks&) = delete;
    FailureHooks& operator=(const FailureHooks&) = delete;

    int completed = 0, routed = 0;
};

} // namespace hv::test
