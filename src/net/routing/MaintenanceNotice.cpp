/*
 * Both functions forward to AppMaintenance, whose ActiveGo tells whether a pop-up is up.
 */
#include "net/routing/MaintenanceNotice.h"
#include "messages/AppMaintenance.h"

namespace hv {

void ShowMaintenanceNotice(std::shared_ptr<AlertDialogInfo> alert) { AppMaintenance::Show(std::move(alert)); }

bool MaintenanceNoticeShown() { return static_cast<bool>(AppMaintenance::ActiveGo); }

} // namespace hv
