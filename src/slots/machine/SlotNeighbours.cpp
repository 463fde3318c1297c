#include "slots/machine/SlotNeighbours.h"

#include "engine/Log.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "net/NetNeighbours.h"
#include "slots/loaders/SlotLobbyExit.h"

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
    if (sound.empty()) return;
    if (playSound) return playSound(sound, loop);
    // Effects overlap: a reel's stop does not cut the one before it.
    if (auto clip = AudioClips::Find(sound))
        if (auto manager = SoundManager::instance()) manager->PlaySingle(clip, true);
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
    // The alert, when there is one, stays up over the lobby.
    if (info) ShowAlert(std::move(info), {});
    SlotLobbyExit::Open();
}

} // namespace hv
