#include "slots/loaders/GameLoadAnswer.h"
#include "app/nav/AbstractLoadView.h"
#include "app/nav/SceneID.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZENTGameState.h"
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

const ViewID* ViewFor(const SlotGameResponse& game) {
    if (!game.htmlUrl.empty()) return &ZENTGameState::WebCasino().WebCasino;
    const ViewID* view = NativeView(game.gameId);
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
