#pragma once
// The maintenance pop-up, reached from a unit of its own: its header and the navigator's both declare the
// navigator's handler ids, so the two cannot meet in one file.
#include <memory>

namespace hv {

class AlertDialogInfo;

void ShowMaintenanceNotice(std::shared_ptr<AlertDialogInfo> alert);
/// True while a maintenance pop-up is up.
bool MaintenanceNoticeShown();

} // namespace hv
