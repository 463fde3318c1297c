/*
 * Creates the maintenance pop-up from its template, hands it the alert, then switches the network
 * state and hides the status dialog. The template and canvas are looked up before anything
 * changes. ActiveGo holds just the newest pop-up, so Hide does not reach earlier ones.
 */
#include "messages/AppMaintenance.h"

#include "app/core/AssetParser.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"

namespace hv {

namespace {
constexpr const char* kChannel = "Messages";
}

Ref<Object> AppMaintenance::ActiveGo;

std::string AppMaintenance::GetPrefab() {
    // The engine test comes first, because Show uses this result to decide whether it may go on to
    // Engine::Get.
    return Engine::Exists() && Engine::Get().GetAssets().HasTemplate(kTemplate) ? kTemplate : "";
}

void AppMaintenance::Show(std::shared_ptr<AlertDialogInfo> aInfo) {
    LogInfo(kChannel, "Maintanence");
    auto prefab = GetPrefab();
    if (prefab.empty()) {
        LogWarning(kChannel, "Error:Pellow_PopUp_MaintanenceNot found in Resources Folder");
        return;
    }
    auto& neighbours = MessagesNeighbours::Get();
    auto canvas = neighbours.AlertCanvas();
    if (!canvas) {
        LogWarning(kChannel, "Maintanence: no alert canvas, not shown");
        return;
    }
    ActiveGo = Engine::Get().GetAssets().Instantiate(prefab, canvas);
    // The view is found through its AssetParser base, and the alert reaches it as data[0].
    if (auto view = ActiveGo->Get<AssetParser>()) view->SetAsset(Value(ActiveGo), Args{Value(std::move(aInfo))});
    if (neighbours.setNetworkInactive) neighbours.setNetworkInactive();
    StatusDialog::Hide();
}

void AppMaintenance::Hide() {
    if (ActiveGo) DestroyNow(ActiveGo);
    ActiveGo.Reset();
}

} // namespace hv
