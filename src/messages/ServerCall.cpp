#include "messages/ServerCall.h"
#include "engine/Engine.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"

namespace hv {

ServerCall::BusyHold::BusyHold() { StatusDialog::Show(); }

ServerCall::BusyHold::~BusyHold() {
    // The last copy of an answer that never came may go when the client shuts down, after the scene.
    if (Engine::Exists()) Release();
}

void ServerCall::BusyHold::Release() {
    if (!mHeld) return;
    mHeld = false;
    StatusDialog::Hide();
}

std::shared_ptr<ServerCall::BusyHold> ServerCall::HoldBusyDialog() { return std::make_shared<BusyHold>(); }

bool ServerCall::Succeeded(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) return true;
    bool failed =
        response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError;
    if (failed && response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
    return false;
}

} // namespace hv
