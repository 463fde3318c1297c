#pragma once
// Where the reel machine meets the alert queue, the navigator, the alert-command router and the sound player. The
// machine's code calls the member functions only. The hooks stay empty in the product: each member function makes
// the real call itself when its hook is unset, so the hooks are only for tests that watch a call instead of making it.
#include "app/nav/ViewControllerStatus.h"
#include "net/AlertDialogInfo.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class ViewID;

struct SlotNeighbours {
    static SlotNeighbours& Get();
    static void Reset();

    /// SoundManager::PlaySingle(sound, loop).
    std::function<void(const std::string& sound, bool loop)> playSound;
    /// AlertDialog::Create(info); the info's `actionCB` is already set to the caller's button callback.
    std::function<void(std::shared_ptr<AlertDialogInfo>)> showAlert;
    /// ViewController::LoadViewErrorHandler(error, alert, view).
    std::function<void(LoadViewError, std::shared_ptr<AlertDialogInfo>, const ViewID*)> loadViewError;
    /// ZentNetworkManager::AlertDialogActionListener(info).
    std::function<void(std::shared_ptr<AlertDialogInfo>)> routeCommand;
    /// Back to the lobby (the VIP one for its players), with no options.
    std::function<void()> leaveToLobby;

    void PlaySound(const std::string& sound, bool loop) const;
    /// Queues the alert; a set callback becomes its `actionCB`, called with the pressed button's command.
    void ShowAlert(std::shared_ptr<AlertDialogInfo> info, AlertResponseDelegate callback) const;
    /// Tells the navigator that the screen cannot go on: it shows the alert or redirects as `error` says.
    void ReportLoadViewError(LoadViewError error, std::shared_ptr<AlertDialogInfo> alert, const ViewID* view) const;
    /// Runs the alert's chosen command through the app-wide router.
    void RouteCommand(std::shared_ptr<AlertDialogInfo> info) const;
    void LeaveToLobby() const;
};

} // namespace hv
