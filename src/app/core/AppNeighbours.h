#pragma once
// What the framework asks of its neighbours: the session, the busy and alert dialogs, answers' alerts, the sound
// manager, the image cache, analytics, the endpoint table and onboarding. Every call out of the framework to another
// subsystem goes through one of these hooks, so that the framework builds and runs on its own; each owner sets its
// hooks when it starts. An unset hook does nothing (or answers its default), which is what a client without that
// subsystem should do.
#include "base/Json.h"
#include "base/Value.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hv {

class AlertDialogInfo;
class Component;
class Object;

struct AppNeighbours {
    static AppNeighbours& Get();
    static void Reset();

    /// A button of a prompt: caption and command.
    using PromptButton = std::pair<std::string, std::string>;
    /// An endpoint of the URI table, as the app settings need it.
    struct UriEntry {
        std::string serviceDisplayName;
        std::string servicePath;
        std::string uri;
    };

    // Account and session.
    std::function<bool()> isSessionActive;

    // Alerts and the busy dialog.
    std::function<void()> showStatusDialog;
    std::function<void()> hideStatusDialog;
    std::function<void()> reloadStatusDialog;
    /// Shows an alert as it is.
    std::function<void(const std::shared_ptr<AlertDialogInfo>&)> showAlert;
    /// A plain alert with one message and the usual button.
    std::function<std::shared_ptr<AlertDialogInfo>(const std::string& message)> simpleAlert;
    /// Makes any button of the alert call `answered` (and keeps the alert's own data as it is).
    std::function<void(const std::shared_ptr<AlertDialogInfo>&, std::function<void()> answered)> onAlertAnswered;
    /// Hands the alert's buttons to the app-wide alert-command router.
    std::function<void(const std::shared_ptr<AlertDialogInfo>&)> routeAlertCommands;
    /// A message with buttons; `answered` gets the chosen command.
    std::function<void(const std::string& message, const std::vector<PromptButton>& buttons,
                       std::function<void(const std::string& command)> answered)>
        showPrompt;

    // Networking: the alert a server answer carries (HTTPResponse::alertinfo), read and replaced in the answer.
    std::function<std::shared_ptr<AlertDialogInfo>(const Value& response)> responseAlert;
    std::function<void(Value& response, const std::shared_ptr<AlertDialogInfo>&)> setResponseAlert;
    /// HTTPManager::GetURIInfo: the endpoint of that name in the request pump's table.
    std::function<std::optional<UriEntry>(std::string_view key)> uriEntry;

    // Media and device services.
    std::function<void()> stopSoundTasks;
    std::function<void()> reloadSoundConfig;
    std::function<void()> cleanImageCache;
    /// Shuts the notification, click and data-collection logs down, in this order.
    std::function<void()> deInitDataCollection;
    /// Tags every click tracker under an opening pop-up with the pop-up's id and variant.
    std::function<void(Object& popup, const std::string& popupId, const std::string& variant)> tagPopupClicks;

    // Device: the soft keyboard is on screen. Stays empty in this client: a desktop has no soft keyboard, so a
    // scene manager never waits for one to close.
    std::function<bool()> softKeyboardVisible;

    // Store: every screen's way into a purchase. The chip store; one package an offer names (its package JSON),
    // bought without the store; the piggy bank's offer.
    std::function<void()> buyChips;
    /// The chip store with an offer's promotion code.
    std::function<void(const std::string& promoCode)> buyChipsWithCode;
    std::function<void(const Json& package)> buyPackage;
    std::function<void()> breakTheBank;

    // Lobby: an onboarding anchor on the component's object hears that its step is complete.
    std::function<void(const Component&)> componentStateComplete;

    /// Calls a hook when it is set.
    template <class F, class... A> static void Call(const F& hook, A&&... a) {
        if (hook) hook(std::forward<A>(a)...);
    }
};

} // namespace hv
