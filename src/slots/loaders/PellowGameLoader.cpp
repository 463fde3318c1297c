#include "slots/loaders/PellowGameLoader.h"
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "messages/StatusDialog.h"
#include "net/HTTPResponse.h"
#include "slots/loaders/GameLoadAnswer.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
constexpr size_t kModeIndex = 2;
constexpr size_t kImageIndex = 3;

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
        gmid = pList->At<std::string>(0).value_or(gmid);
        pvdr = pList->At<std::string>(1).value_or(pvdr);
        mode = pList->At<SlotGamePlayMode>(kModeIndex).value_or(mode);
        url = pList->At<std::string>(kImageIndex).value_or(url);
    }
    mIsLoadViewProcessed = false;
    if (mode == SlotGamePlayMode::Tournament) {
        GetTournamentGame();
        return;
    }
    // No choice is offered: a request without a mode plays the classic game.
    GetClassicGame();
}

void PellowGameLoader::RequestGame(SlotGamePlayMode mode) {
    StatusDialog::Show();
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

void PellowGameLoader::LoadViewListener(const Value& httpResponse) {
    // The navigator hides the status dialog once the switch completes.
    GameLoadAnswer::Handle(*this, httpResponse, false, [this](SlotGameResponse& game) { game.GameType = type; });
}

} // namespace hv
