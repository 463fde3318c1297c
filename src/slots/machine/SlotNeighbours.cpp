/*
 * Carries the reel machine's sounds, alerts, navigation errors and lobby exits out to the app's
 * own services. The hooks live in one static object, so a hook set once serves later callers until
 * Reset. The tests for an empty sound and a null alert come before the hooks, so playSound and
 * showAlert see neither.
 */
#include "slots/machine/SlotNeighbours.h"

#include "app/nav/ViewController.h"
#include "engine/Log.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "slots/loaders/SlotLobbyExit.h"

namespace hv {

SlotNeighbours& SlotNeighbours::Get() {
    static SlotNeighbours neighbours;
    return neighbours;
}

// Assigns over the one shared object, so references taken from Get() stay valid while the hooks
// become empty.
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
    // Set before the hook is tried, so hook and dialog get the same info. An empty callback leaves
    // an earlier `actionCB` in place.
    if (callback) info->actionCB = std::move(callback);
    if (showAlert) return showAlert(std::move(info));
    AlertDialog::Create(std::move(info));
}

void SlotNeighbours::ReportLoadViewError(LoadViewError error, std::shared_ptr<AlertDialogInfo> alert,
                                         const ViewID* view) const {
    if (loadViewError) return loadViewError(error, std::move(alert), view);
    // The navigator is dereferenced below without a test, so its absence must end here; the alert
    // is then dropped with a warning.
    if (!ViewController::IsActive()) {
        LogWarning("Slots", "no navigator to leave the machine through");
        return;
    }
    ViewController::pInstance()->LoadViewErrorHandler(error, alert, view);
}

void SlotNeighbours::RouteCommand(std::shared_ptr<AlertDialogInfo> info) const {
    if (routeCommand) return routeCommand(std::move(info));
    if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(info);
}

void SlotNeighbours::LeaveToLobby() const {
    if (leaveToLobby) return leaveToLobby();
    LogInfo("Slots", "back to the lobby");
    SlotLobbyExit::Open();
}

} // namespace hv
