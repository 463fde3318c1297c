#pragma once
// What the reel machine reads of its neighbours that are not in the client yet: sounds, alerts and the navigator.
// ALL SUCH CALLS GO THROUGH HERE, so that when the owners' classes land each member is replaced by a call of the
// class it names and nothing else changes. Tests set the hooks to watch them.
#include "net/AlertDialogInfo.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

struct SlotNeighbours {
    static SlotNeighbours& Get();
    static void Reset();

    /// SoundManager::PlaySingle(sound, loop).
    std::function<void(const std::string& sound, bool loop)> playSound;
    /// AlertDialog::Create(info) with the controller's button callback.
    std::function<void(std::shared_ptr<AlertDialogInfo>, AlertResponseDelegate)> showAlert;
    /// Back to the lobby (the VIP one for its players), the alert, if any, shown over it.
    std::function<void(std::shared_ptr<AlertDialogInfo>)> leaveToLobby;

    void PlaySound(const std::string& sound, bool loop) const;
    void ShowAlert(std::shared_ptr<AlertDialogInfo> info, AlertResponseDelegate callback) const;
    void LeaveToLobby(std::shared_ptr<AlertDialogInfo> info) const;
};

} // namespace hv
