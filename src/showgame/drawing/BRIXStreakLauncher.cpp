/*
 * Starts an entry in two steps around one request. OnClickEnterDrawing attaches the source and
 * episode to the request as ExtraData and sends it; EnterDrawingListner takes them back from the
 * answered request, adds the e-mail from the answer and passes the result with the parsed policy
 * to the pop-up.
 */
#include "showgame/drawing/BRIXStreakLauncher.h"
#include "app/core/AssetParser.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/HTTPRequest.h"
#include "showgame/lobby/BRIXPopupConfig.h"
#include "showgame/records/BRIXStreakRequest.h"
#include "showgame/records/PolicyInfo.h"

namespace hv {

namespace {
constexpr const char* kChannel = "ShowDrawing";
} // namespace

void BRIXStreakLauncher::OnClickEnterDrawing(const std::string& source, const std::string& episodeId) {
    Json local = Json::MakeObject();
    // Empty values are left out rather than stored. From the lobby page, called with "lobby" and
    // "", the object holds only the source.
    if (!source.empty()) local.SetText("source", source);
    if (!episodeId.empty()) local.SetText("episodeId", episodeId);
    auto request = BRIXStreakRequest::LotteryShuffleEntryFromLobby(
        ServerCall::Busy(HTTPResponseDelegate::Function(&BRIXStreakLauncher::EnterDrawingListner)));
    // Must be attached before sending, because the listener reads it from the request that comes
    // with the response.
    request->ExtraData = Value(local);
    if (!request->SendReq()) request->mResponseCB = {};
}

void BRIXStreakLauncher::EnterDrawingListner(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) return AlertDialog::CreateServerAlert(response.alertinfo);
        LogInfo(kChannel, "the drawing entry went unanswered ({})", ToString(response.responseStatus));
        return;
    }
    Json answer = Json::Parse(response.responseData);
    if (!answer.IsObject()) return;
    const Json* carried = response.httpRequest ? response.httpRequest->ExtraData.Get<Json>() : nullptr;
    // A clone is taken so that adding the e-mail does not change the object the request still
    // holds. If nothing was attached, the answer itself serves as the entry.
    Json entry = carried ? carried->Clone() : answer;
    // Set whatever the address is, because the pop-up chooses between its two buttons only when
    // this key is present.
    entry.SetText("userEmail", answer["userEmail"].Text());
    auto popup = BRIXPopupConfig::Open(&BRIXPopupConfig::_EneterDrawing);
    if (!popup) return;
    if (auto parser = popup->Get<AssetParser>())
        parser->SetAsset(Value(), Args{Value(entry), Value(PolicyInfo::Parse(answer["policyUrlInfo"]))});
}

} // namespace hv
