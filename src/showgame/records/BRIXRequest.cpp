/*
 * Builds the JSON body of each show-game call and hands it with its path to Post, which puts the
 * session token ahead of it. Keys the call always carries are set directly, even when their text
 * is empty; optional ones go through two helpers that leave out empty values. The functions keep
 * no state, and the caller must still send the request they return.
 */
#include "showgame/records/BRIXRequest.h"

namespace hv {

namespace {

using M = BRIXRequest::BRIXRequestMethod;

void SetIfAny(Json& body, std::string_view key, const std::string& value) {
    if (!value.empty()) body.SetText(key, value);
}

// Cases 3 and 17 become ["3","17"]; an empty list returns before the key is touched.
void SetBoxes(Json& body, std::string_view key, const BRIXRequest::Boxes& boxes) {
    if (boxes.empty()) return;
    Json list = Json::MakeArray();
    for (int box : boxes)
        list.PushText(std::to_string(box));
    // Set only once the list is filled, so the body gets all its elements whether or not Set
    // copies.
    body.Set(key, list);
}

// The common start of the calls that name the show; calls about a running game are identified by
// "gameId" instead.
Json ShowBody() {
    Json body = Json::MakeObject();
    body.SetText("showName", BRIXRequest::SHOW_NAME);
    return body;
}

} // namespace

BRIXRequest::Ptr BRIXRequest::GetGamesList(HTTPResponseDelegate delegate, bool) {
    Json body = ShowBody();
    body.SetText("gameMode", GAME_MODE);
    return Post<BRIXRequest>(M::METHOD_GET_BRIX_GAMES_LIST, std::move(delegate), body);
}

BRIXRequest::Ptr BRIXRequest::GameJoin(HTTPResponseDelegate delegate, const std::string& showId,
                                       const std::string& gameId) {
    Json body = ShowBody();
    body.SetText("gameShowId", showId);
    SetIfAny(body, "gameId", gameId);
    return Post<BRIXRequest>(M::METHOD_BRIX_GAME_JOIN, std::move(delegate), body);
}

// With cases {5} and the other optional arguments empty, the body holds "gameId", "eventType",
// "type" and "boxNos" only.
BRIXRequest::Ptr BRIXRequest::AddPicks(HTTPResponseDelegate delegate, const std::string& gameId,
                                       const std::string& eventType, const Boxes& boxNos, const std::string& pickType,
                                       const std::string& roundNo, const Boxes& eliminatedBoxNos) {
    Json body = Json::MakeObject();
    body.SetText("gameId", gameId);
    body.SetText("eventType", eventType);
    body.SetText("type", "SEL");
    SetIfAny(body, "pickType", pickType);
    SetBoxes(body, "boxNos", boxNos);
    SetIfAny(body, "roundNo", roundNo);
    SetBoxes(body, "ebxNos", eliminatedBoxNos);
    return Post<BRIXRequest>(M::METHOD_BRIX_ADD_PICKS_V2, std::move(delegate), body);
}

// Carries no "boxNos", since the caller names no picks here, only the cases already eliminated.
BRIXRequest::Ptr BRIXRequest::AutoPick(HTTPResponseDelegate delegate, const std::string& gameId,
                                       const std::string& roundNo, const Boxes& eliminatedBoxNos) {
    Json body = Json::MakeObject();
    body.SetText("gameId", gameId);
    SetIfAny(body, "roundNo", roundNo);
    SetBoxes(body, "ebxNos", eliminatedBoxNos);
    return Post<BRIXRequest>(M::METHOD_BRIX_AUTO_PICK, std::move(delegate), body);
}

BRIXRequest::Ptr BRIXRequest::GameSummary(HTTPResponseDelegate delegate, const std::string& episodeId) {
    Json body = Json::MakeObject();
    body.SetText("episodeId", episodeId);
    return Post<BRIXRequest>(M::METHOD_BRIX_Game_SUMMARY, std::move(delegate), body);
}

// The case goes as one text under "boxNo", not as an array, and is written for any number, 0
// included.
BRIXRequest::Ptr BRIXRequest::SwapPicks(HTTPResponseDelegate delegate, const std::string& gameId, int boxNo) {
    Json body = Json::MakeObject();
    body.SetText("gameId", gameId);
    body.SetText("boxNo", std::to_string(boxNo));
    return Post<BRIXRequest>(M::METHOD_BRIX_SWAP_PICKS, std::move(delegate), body);
}

} // namespace hv
