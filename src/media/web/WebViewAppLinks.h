#pragma once
// What the web-view screens ask of the rest of the client: the message bus, the stored balance, the chip store, the
// navigator, requests and alerts.
//
// Each hook is a function that start-up (or a test) sets, and does nothing while unset, so that the web view needs
// none of those subsystems to build or to be tested; the client sets them all in one place at start.
#include "base/Decimal.h"
#include "engine/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace hv {

class Object;

/// The answer classes of a request, numbered as the request model numbers them.
enum class WebResponseStatus { Success = 1, Fail = 2, ServerError = 3, Redirection = 4, SessionError = 5 };

struct WebViewAppLinks {
    /// BroadcastManager: ChipBalance (12) with the balance text, SpinStop (21) with true or with no data.
    std::function<void(const std::string& balance)> broadcastChipBalance;
    std::function<void(std::optional<bool> stopped)> broadcastSpinStop;
    /// UserProperty: the stored chip balance and the user's lobby type ("VIP" for the VIP lobby).
    std::function<Decimal()> storedChipBalance;
    std::function<std::string()> lobbyType;
    /// InAppPurchase::Init(BUY_CHIP, BUY_CHIP, no provider, no promo code, no product).
    std::function<void()> openChipStore;
    /// ViewController::LoadView to the VIP lobby (true) or the current app's lobby (false).
    std::function<void(bool vip)> openLobby;
    /// Whether the navigator's current scene has a pop-up open.
    std::function<bool()> hasOpenPopup;
    /// Something the player must answer is on screen (an alert, or a notification pop-up that is not the page's own
    /// host): the page is not drawn over it.
    std::function<bool()> alertShowing;
    /// The game-reload request; the answer comes back with its status and body.
    std::function<void(const std::string& gameId, const std::string& provider,
                       std::function<void(WebResponseStatus, const std::string& body)> answer)>
        sendGameReload;
    /// Asks the wallet for the chip balance it holds (the game's load answer, sent quietly beside the page); the
    /// answer is that balance, or nothing when none came.
    std::function<void(const std::string& gameId, const std::string& provider,
                       std::function<void(std::optional<Decimal> balance)> answer)>
        askChipBalance;
    /// Reports a failed load to the navigator ("InvalidData" or "Server_ServerError").
    std::function<void(const std::string& error)> reportLoadError;
    /// The terms-acceptance request (ACCEPT_TOS); the answer comes back with its status and whether it had an alert.
    std::function<void(std::function<void(WebResponseStatus, bool hasAlert)> answer)> sendAcceptTerms;
    /// UserProperty.IsTOSRequiered.
    std::function<void(bool required)> setTermsRequired;
    /// AlertDialog with the localised text and the buttons' commands; the pressed command comes back.
    std::function<void(const std::string& textKey, std::function<void(const std::string& command)> pressed)> showAlert;
    /// AlertDialog with the alert of the last failed answer, handled by `pressed`.
    std::function<void(std::function<void(const std::string& command)> pressed)> showServerAlert;
    /// The current scene manager's pop-up canvas; unset or empty: the web view's own.
    std::function<Ref<Object>()> popupCanvas;
    /// StatusDialog::Show / Hide.
    std::function<void(bool shown)> showStatus;
    /// GorvikUtils::QuitApp (which asks first).
    std::function<void()> quitApp;

    static WebViewAppLinks& Get();
};

} // namespace hv
