/*
 * Turns the text of a join answer into a record, field by field, or into null when the text holds
 * no usable object.
 */
#include "showgame/records/BRIXGameJoinResponse.h"
#include "showgame/records/RecordLists.h"

namespace hv {

std::shared_ptr<BRIXGameJoinResponse> BRIXGameJoinResponse::Parse(std::string_view text) {
    Json node = Json::Parse(text);
    // GamesJoinListener relies on this null to tell an unusable answer from a real join.
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto out = std::make_shared<BRIXGameJoinResponse>();
    out->RoundId = static_cast<int>(node["roundId"].Int());
    out->ShowDefaultMessage = node["showDefaultMsg"].Bool();
    out->Escore = node["eScore"].Text();
    out->GameId = node["gameId"].Text();
    out->PayTableList = showgame::ListOrNothing<std::shared_ptr<PayTableItem>>(node["payTable"]);
    out->EpisodeId = node["episodeId"].Text();
    out->UserRegId = node["userRegId"].Text();
    out->Message = node["message"].Text();
    // The member has the same name as its type, but a name before :: is looked up among types and
    // namespaces only, so this calls the record's Parse.
    out->StreakInfo = StreakInfo::Parse(node["streakInfo"]);
    out->SeasonScore = Chips::Parse(node["sScore"]);
    out->FeatureImageURLLsit = showgame::ListOrNothing<std::string>(node["fImg"]);
    return out;
}

} // namespace hv
