#include "slots/loaders/GameLoadAnswer.h"
#include "app/config/EditionSettings.h"
#include "app/nav/AbstractLoadView.h"
#include "app/nav/SceneID.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Log.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "slots/records/SlotGameResponse.h"

namespace hv::GameLoadAnswer {

namespace {
constexpr const char* kServerInternalError = "ERR_HTTP_SERVER_INTERNAL";

/// A refusal with the server's alert, or no usable answer: the loader says what went wrong.
bool IsCallersFailure(ResponseStatus status) {
    return status == ResponseStatus::Fail || status == ResponseStatus::ServerError;
}
} // namespace

const ViewID* NativeView(const std::string& gameId) {
    if (gameId == "1") return &ZENTGameState::SlotMachine().SlotScene;
    if (gameId == "3") return &ZENTGameState::SlotMachine3x1().SlotScene3x1;
    if (gameId == "4") return &ZENTGameState::SlotMachine3x3().SlotScene3x3;
    return nullptr;
}

bool HasPlayableReels(const SlotGameResponse& game) {
    if (!game.reelInfo || game.reelInfo->empty()) return false;
    for (const auto& reel : *game.reelInfo) {
        if (!reel || !reel->reelsymbolStrings || reel->reelsymbolStrings->empty()) return false;
        const auto length = static_cast<int>(reel->reelsymbolStrings->size());
        if (reel->middleIndex < 0 || reel->middleIndex >= length) return false;
    }
    return true;
}

const ViewID* ViewFor(const SlotGameResponse& game) {
    if (!game.htmlUrl.empty()) {
        if (EditionSettings::IsOwnPage(game.htmlUrl)) return &ZENTGameState::WebCasino().WebCasino;
        // The page would be handed the player's balance and the header: only the game host's own pages are.
        LogWarning("Slots", "the load answer's game address is not on the game's host: refused");
        return nullptr;
    }
    const ViewID* view = NativeView(game.gameId);
    // A machine without reels to rest on would open empty, take the first bet and never stop its reels.
    if (view && !HasPlayableReels(game)) {
        LogWarning("Slots", "the load answer of game {} has no reels that can be shown: refused", game.gameId);
        return nullptr;
    }
    if (view && view->Scene) view->Scene->SetViewData(Args{Value(game.gameId)});
    return view;
}

void FailInvalidData() {
    ViewController::pInstance()->LoadViewErrorHandler(
        LoadViewError::InvalidData, AlertDialogInfo::GetSimpleAlertDialog(NetText(kServerInternalError)));
}

void Handle(AbstractLoadView& loader, const Value& httpResponse, bool hideStatus,
            const std::function<void(SlotGameResponse&)>& adjust,
            const std::function<bool(const HTTPResponse&)>& failed) {
    const auto* response = httpResponse.Get<HTTPResponse>();
    if (loader.IsCleared() || !response) return;
    loader.mIsLoadViewProcessed = true;
    if (response->responseStatus != ResponseStatus::Success) {
        StatusDialog::Hide();
        if (!IsCallersFailure(response->responseStatus)) {
            // A lost session or a redirection was handled, alert and all, before the answer came here: the
            // request just ends, so that the navigator is free for what that handling opens.
            ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::None, httpResponse);
            return;
        }
        if (failed && failed(*response)) return;
        ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::Server_ServerError, httpResponse);
        return;
    }
    loader.mResponseData = httpResponse;
    auto game = SlotGameResponse::Parse(response->responseData);
    const ViewID* view = game ? ViewFor(*game) : nullptr;
    if (hideStatus) StatusDialog::Hide();
    if (!view) return FailInvalidData();
    if (adjust) adjust(*game);
    ViewController::pInstance()->LoadView(
        view, {ViewLoadProperty::ViewSwitchData(Value(game)),
               ViewLoadProperty::ViewLoadHandler(StatusHandler(loader.shared_from_this()))});
}

} // namespace hv::GameLoadAnswer
