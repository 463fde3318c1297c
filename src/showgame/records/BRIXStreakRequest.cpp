/*
 * Builds the streak service's requests through the shared Post, so they have the same form and
 * lane as the show's other calls. No state is kept between them.
 */
#include "showgame/records/BRIXStreakRequest.h"

namespace hv {

namespace {

using M = BRIXStreakRequest::BRIXStreakRequestMethod;

} // namespace

// The empty object adds no keys, so the body is just the session token that Post puts in.
BRIXStreakRequest::Ptr BRIXStreakRequest::StreakProgress(HTTPResponseDelegate delegate) {
    return Post<BRIXStreakRequest>(M::METHOD_BRIX_STREAK_PROGRESS, std::move(delegate), Json::MakeObject());
}

BRIXStreakRequest::Ptr BRIXStreakRequest::LotteryShuffleEntryFromLobby(HTTPResponseDelegate delegate) {
    return Post<BRIXStreakRequest>(M::METHOD_BRIX_LOTTERY_SHUFFLE_ENTRY_LOBBY, std::move(delegate), Json::MakeObject());
}

BRIXStreakRequest::Ptr BRIXStreakRequest::AcceptDrawing(HTTPResponseDelegate delegate, const std::string& eMail,
                                                        const std::string& source, const std::string& episodeId) {
    Json body = Json::MakeObject();
    body.SetText("userEmail", eMail);
    body.SetText("source", source);
    // An empty "episodeId" is dropped, unlike the two keys above.
    if (!episodeId.empty()) body.SetText("episodeId", episodeId);
    return Post<BRIXStreakRequest>(M::METHOD_BRIX_ACCEPT_DRAWING, std::move(delegate), body);
}

} // namespace hv
