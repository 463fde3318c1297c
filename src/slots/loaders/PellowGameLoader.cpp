/*
 * Turns a request to open a game into a slot-service call and hands the answer to the shared
 * GameLoadAnswer handling. LoadView stores the arguments and either starts the request for a given
 * play mode or leaves the choice to a pop-up. RequestGame sends, Answer makes the callback, and
 * LoadViewListener adds what is special here: the play mode on the record and the low-credits
 * pop-up.
 */
#include "slots/loaders/PellowGameLoader.h"
#include "app/config/SlotPopupConfig.h"
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/core/AssetParser.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "engine/Log.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/popups/PellowGameSelectPopup.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
constexpr size_t kModeIndex = 2;
constexpr size_t kImageIndex = 3;

// Registers the factory during static initialisation. It makes a shared_ptr, which
// shared_from_this needs later on.
const bool kRegistered = [] {
    AbstractLoadView::RegisterLoader(ZentCasinoApplicationConfig::kPellowGameLoader,
                                     [] { return std::make_shared<PellowGameLoader>(); });
    return true;
}();
} // namespace

void PellowGameLoader::LoadView(const std::optional<Args>& pList) {
    (void)kRegistered;
    SlotGamePlayMode mode = SlotGamePlayMode::None;
    if (pList) {
        // A missing argument keeps the field's value from an earlier call. The mode is a local
        // instead, so a call without one asks the player again.
        gmid = pList->At<std::string>(0).value_or(gmid);
        pvdr = pList->At<std::string>(1).value_or(pvdr);
        mode = pList->At<SlotGamePlayMode>(kModeIndex).value_or(mode);
        url = pList->At<std::string>(kImageIndex).value_or(url);
    }
    // Cleared before any request goes out, since Handle sets it when the answer is in.
    mIsLoadViewProcessed = false;
    if (mode == SlotGamePlayMode::Tournament) return GetTournamentGame();
    if (mode == SlotGamePlayMode::Classic) return GetClassicGame();
    auto self = std::static_pointer_cast<PellowGameLoader>(shared_from_this());
    // When the pop-up shows, this call ends without having sent a request.
    if (PellowGameSelectPopup::ShowGameSelectPopup(self, url)) return;
    // Without the choice the request would wait for ever: the classic game is the one to play.
    LogWarning("Slots", "the play-mode choice cannot be shown; the classic game is loaded");
    GetClassicGame();
}

void PellowGameLoader::RequestGame(SlotGamePlayMode mode) {
    ShowStatusDialog();
    // Stored before sending, because the answer's record is stamped with this mode in
    // LoadViewListener.
    type = mode;
    CasinoSlotRequest::CreateSlotGameRequest(gmid, pvdr, Answer(), type, false, UserProperty::LobbyType.value_or(""))
        ->SendReq();
}

HTTPResponseDelegate PellowGameLoader::Answer() {
    // Held weakly: the kept answer refers back to its request, and so to this callback.
    std::weak_ptr<PellowGameLoader> weak = std::static_pointer_cast<PellowGameLoader>(shared_from_this());
    return HTTPResponseDelegate::Function([weak](const HTTPResponse& response) {
        if (auto self = weak.lock()) self->LoadViewListener(Value(response));
    });
}

// The first hook runs just for a successful answer that has a view, the second just for a Fail or
// ServerError status. Handle calls them before it returns, so capturing this is enough.
void PellowGameLoader::LoadViewListener(const Value& httpResponse) {
    // The navigator hides the status dialog once the switch completes.
    GameLoadAnswer::Handle(
        *this, httpResponse, false, [this](SlotGameResponse& game) { game.GameType = type; },
        [this](const HTTPResponse& response) { return ShowLowCredits(response); });
}

bool PellowGameLoader::ShowLowCredits(const HTTPResponse& response) {
    const auto& alert = response.alertinfo;
    // An answer without an alert message, or with another code, is left to Handle, which reports a
    // server error.
    if (!alert || !alert->message || alert->message->Code != AlertMessageCode::LOW_CREDITS) return false;
    auto config = SlotPopupConfig::Current();
    Ref<Object> popup = config ? SlotPopupConfig::Show(config->_LowCreditsPopup.name) : Ref<Object>();
    auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>();
    if (!handler) {
        LogWarning("Slots", " Low Credits Popup reference is null");
    } else {
        handler->SetAsset(Value(std::static_pointer_cast<PellowGameLoader>(shared_from_this())),
                          Args{Value(alert->message)});
    }
    // The pop-up says it all: the navigator ends the request without an alert of its own.
    ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::None, Value(response));
    // Stops Handle from ending the same request a second time.
    return true;
}

} // namespace hv
