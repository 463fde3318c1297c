#include "slots/machine/SlotNeighbours.h"

#include "engine/Log.h"
#include "net/NetNeighbours.h"

namespace hv {

namespace {
constexpr int kAlertCategory = 0;
}

SlotNeighbours& SlotNeighbours::Get() {
    static SlotNeighbours neighbours;
    return neighbours;
}

void SlotNeighbours::Reset() { Get() = SlotNeighbours(); }

void SlotNeighbours::PlaySound(const std::string& sound, bool loop) const {
    if (!sound.empty() && playSound) playSound(sound, loop);
}

void SlotNeighbours::ShowAlert(std::shared_ptr<AlertDialogInfo> info, AlertResponseDelegate callback) const {
    if (!info) return;
    if (showAlert) return showAlert(std::move(info), std::move(callback));
    // Until the alert queue is here, the REST client's alert hook shows it.
    if (auto& show = NetNeighbours::Get().showAlert) {
        show(std::move(info), kAlertCategory);
        return;
    }
    LogWarning("Slots", "an alert could not be shown: {}", info->message ? info->message->ToString() : "");
}

void SlotNeighbours::LeaveToLobby(std::shared_ptr<AlertDialogInfo> info) const {
    if (leaveToLobby) return leaveToLobby(std::move(info));
    LogInfo("Slots", "back to the lobby");
}

} // namespace hv
