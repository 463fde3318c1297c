#include "slots/web/SlotWebGameLinks.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/ServerAmount.h"

#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "engine/Engine.h"
#include "media/web/WebViewAppLinks.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/HTTPResponse.h"
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/loaders/SlotLobbyExit.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"
#include "store/purchase/InAppPurchase.h"

namespace hv {

namespace {

/// The balance as the balance displays take it: an update stamped now.
void BroadcastBalance(const std::string& balance) {
    auto value = ServerAmount::Chips(balance, "web game wallet");
    if (!value) return;
    const double now = Engine::Get().GetClock().RealSinceStart();
    UserProperty::TakeChipBalance(*value, now);
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of(balance, now))});
}

/// The reload answer in the form the web view reads it.
std::string ReloadBody(const std::string& body) {
    auto game = SlotGameResponse::Parse(body);
    if (!game) return "{}";
    return Json::MakeObject()
        .SetText("weburl", game->htmlUrl)
        .SetText("gameid", game->gameId)
        .SetText("provider", game->provider)
        .SetText("iosegqp", game->iosegqp)
        .Dump();
}

/// The reload answer being handed to the web view: a failure it reports goes to the navigator with its answer, so
/// that the server's alert is shown.
const HTTPResponse* sReloadAnswer = nullptr;

void ReportLoadError(const std::string& error) {
    if (!ViewController::IsActive()) return;
    if (error == "InvalidData") return GameLoadAnswer::FailInvalidData();
    ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::Server_ServerError,
                                                      sReloadAnswer ? Value(*sReloadAnswer) : Value());
}

} // namespace

void SlotWebGameLinks::Wire() {
    auto& links = WebViewAppLinks::Get();
    links.broadcastChipBalance = BroadcastBalance;
    links.broadcastSpinStop = [](std::optional<bool> stopped) {
        if (stopped) return BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop, Args{Value(*stopped)});
        BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    };
    links.storedChipBalance = [] { return UserProperty::ChipBalanceDecimal(); };
    links.lobbyType = [] { return UserProperty::LobbyType.value_or(""); };
    // The page is drawn above every pop-up: it steps aside while the store is open and comes back when the
    // purchase ends (a completed one reloads it, with the new balance).
    links.openChipStore = [] {
        WebViewPlugin::Hide();
        InAppPurchase::afterSession = [] { WebViewPlugin::Show(); };
        AppNeighbours::Call(AppNeighbours::Get().buyChips);
    };
    links.openLobby = [](bool) { SlotLobbyExit::Open(); };
    links.showStatus = [](bool shown) { shown ? StatusDialog::Show() : StatusDialog::Hide(); };
    links.sendGameReload = [](const std::string& gameId, const std::string& provider,
                              const std::function<void(WebResponseStatus, const std::string&)>& answer) {
        CasinoSlotRequest::CreateSlotGameReloadRequest(
            gameId, provider, HTTPResponseDelegate::Function([answer](const HTTPResponse& response) {
                if (!answer) return;
                sReloadAnswer = &response;
                struct Done {
                    ~Done() { sReloadAnswer = nullptr; }
                } done;
                answer(WebStatusOf(response.responseStatus), ReloadBody(response.responseData));
            }))
            ->SendReq();
    };
    links.askChipBalance = [](const std::string& gameId, const std::string& provider,
                              const std::function<void(std::optional<Decimal>)>& answer) {
        // Parallel: a reload waiting in the lane must not be replaced by a question of the balance.
        CasinoSlotRequest::CreateSlotGameReloadRequest(
            gameId, provider, HTTPResponseDelegate::Function([answer](const HTTPResponse& response) {
                auto game = response.responseStatus == ResponseStatus::Success
                                ? SlotGameResponse::Parse(response.responseData)
                                : nullptr;
                if (answer)
                    answer(game ? ServerAmount::Chips(game->chipBalance, "web game balance asked") : std::nullopt);
            }),
            true)
            ->SendReq();
    };
    links.reportLoadError = ReportLoadError;
}

namespace {
// Wired when the client's libraries load, before any scene exists.
const bool kWired = [] {
    SlotWebGameLinks::Wire();
    return true;
}();
} // namespace

WebResponseStatus SlotWebGameLinks::WebStatusOf(ResponseStatus status) {
    switch (status) {
    case ResponseStatus::Success:
        return WebResponseStatus::Success;
    case ResponseStatus::ServerError:
        return WebResponseStatus::ServerError;
    // Handled, alert and all, before the answer came here: the page is not to report them again.
    case ResponseStatus::SessionError:
        return WebResponseStatus::SessionError;
    case ResponseStatus::RedirectionError:
        return WebResponseStatus::Redirection;
    default:
        return WebResponseStatus::Fail;
    }
}

} // namespace hv
