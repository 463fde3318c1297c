#pragma once
// What the alert queue, the status dialog and the maintenance pop-up read of their neighbours: the current scene
// manager's canvases, the alert-command router and the network state, and the names of the
// configuration assets of the current app mode. ALL CALLS OUT OF THIS FOLDER TO THE APP FRAMEWORK AND THE ROUTER GO
// THROUGH HERE, so that when those classes land, each member below becomes a call of the class it names and nothing
// else changes.
//
// The defaults serve a scene that names its canvases "AlertCanvas" and "StatusDialogCanvas" (the first canvas of
// the scene otherwise); the app sets the rest at start-up, tests set them directly.
#include "engine/Handle.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
class Object;

struct MessagesNeighbours {
    static MessagesNeighbours& Get();
    /// Back to the defaults.
    static void Reset();

    // ZentSceneManager (the navigator's current one): where pop-ups go. Nothing between scenes.
    std::function<Ref<Object>()> alertCanvas;
    std::function<Ref<Object>()> statusDialogCanvas;
    // ZentNetworkManager: the alert-command router, and the network state going to INACTIVE.
    std::function<void(const std::shared_ptr<AlertDialogInfo>&)> alertDialogActionListener;
    std::function<void()> setNetworkInactive;

    // DeepLink::DeepLinkEventHandlerSync: the router's in-app notification link, with the command's data as text.
    std::function<void(const std::string& data)> inAppNotificationUrl;

    // The platform: opens an address in the browser, outside the app.
    std::function<void(const std::string&)> openUrl;

    // ParticalHandler::Instance: switches the shared particle objects; unset when there is no switcher.
    std::function<void(bool)> setActiveParticles;

    Ref<Object> AlertCanvas() const { return alertCanvas ? alertCanvas() : nullptr; }
    Ref<Object> StatusDialogCanvas() const { return statusDialogCanvas ? statusDialogCanvas() : nullptr; }
};

} // namespace hv
