/*
 * Requests the leaderboard, parses the answer and passes the page to the pop-up's AssetParser.
 * Control runs from GetGlobalLeaderBoard through Request to Answer, which the response callback
 * calls. An answer with neither a usable page nor a failure status ends quietly.
 */
#include "slots/tournament/GlobalLeaderboardLoader.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "engine/Log.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/tournament/GlobalLeaderBoardList.h"

namespace hv {

std::shared_ptr<GlobalLeaderboardLoader> GlobalLeaderboardLoader::GetInstance() {
    // Makes a new loader on each call, held by a shared_ptr because Request calls
    // shared_from_this, which needs one.
    return std::make_shared<GlobalLeaderboardLoader>();
}

void GlobalLeaderboardLoader::GetGlobalLeaderBoard() { GetInstance()->Request(); }

void GlobalLeaderboardLoader::Request() {
    // The request holds the loader until its answer is in.
    auto self = shared_from_this();
    CasinoSlotRequest::CreateGlobalLeaderboardRequest(
        ServerCall::Busy(
            HTTPResponseDelegate::Function([self](const HTTPResponse& response) { self->Answer(response); })),
        "")
        ->SendReq();
}

void GlobalLeaderboardLoader::Answer(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success && !response.responseData.empty()) {
        auto page = GlobalLeaderBoardList::ParseGlobalData(response.responseData);
        if (!page) return;
        auto config = SlotPopupConfig::Current();
        if (!config) {
            LogWarning("Slots", "SlotPopupConfig Not Available");
            return;
        }
        Ref<Object> popup = SlotPopupConfig::Show(config->_GlobalLeaderBoard.name);
        // The page goes in only after Show has returned the pop-up, since the handler is looked up
        // on that object; without either, the page is dropped.
        if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
            handler->SetAsset({}, Args{Value(page)});
        return;
    }
    if (response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError)
        SlotNeighbours::Get().ShowAlert(response.alertinfo, {});
}

namespace {
// A server alert's leaderboard button opens it from wherever the player is.
const bool kWired = [] {
    // Runs during static initialisation, so the hook is set without any explicit call.
    NetNeighbours::Get().openGlobalLeaderboard = [] { GlobalLeaderboardLoader::GetGlobalLeaderBoard(); };
    return true;
}();
} // namespace

} // namespace hv
