/*
 * Reads the profile's level and top-tier texts into records. UserLevel gives null for a text that
 * is empty or no JSON object, while MaxTier always hands back a record.
 */
#include "bonus/level/UserLevel.h"

#include "base/Json.h"

namespace hv {

std::shared_ptr<UserLevel> UserLevel::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    const Json node = Json::Parse(text);
    if (!node.IsObject()) return nullptr;
    auto level = std::make_shared<UserLevel>();
    // A key that is absent leaves its field at the empty default.
    auto read = [&](std::string_view key, std::string& out) {
        if (node.Has(key)) out = node[key].Text();
    };
    read("appId", level->appId);
    read("uuid", level->uuid);
    read("lvl", level->lvl);
    read("lvlp", level->lvlp);
    read("startLyltPnt", level->startLyltPt);
    read("endLyltPnt", level->endLyltPt);
    read("lylc", level->LyltPtCurCount);
    read("lylt", level->lylt);
    read("img", level->img);
    read("db", level->db);
    read("dbName", level->dbName);
    read("rank", level->UserRank);
    read("desc", level->Desc);
    level->stpt = node["stpt"].Float();
    level->endpt = node["endpt"].Number();
    level->xp = node["xp"].Number();
    level->tierLevel = node["tstl"].Float();
    return level;
}

// The pointer is never null, so a caller cannot tell a missing block by it and has to look at the
// texts.
std::shared_ptr<MaxTier> MaxTier::Parse(std::string_view text) {
    const Json node = Json::Parse(text);
    auto tier = std::make_shared<MaxTier>();
    tier->Title = node["title"].Text();
    tier->Description = node["desc"].Text();
    return tier;
}

} // namespace hv
