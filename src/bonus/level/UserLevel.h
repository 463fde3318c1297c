#pragma once
// The player's level and VIP tier as the profile answer gives them ("userLevel"), and beside it, for a player in the
// top tier only, the text the profile shows in place of the next tier ("maxTier"). Numbers the server sends as texts
// stay texts; the XP figures are read as numbers. The lobby's own level block is SlotUserInfo, kept apart.
#include "base/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace hv {

struct UserLevel : Record {
    std::string appId, uuid, lvl, lvlp, startLyltPt, endLyltPt, lylt, img, db, dbName;
    float stpt = 0;
    double endpt = 0;
    double xp = 0;
    float tierLevel = 0; // the level at which the player's VIP tier starts
    std::string LyltPtCurCount, UserRank, Desc;

    /// Nothing for a missing or empty text (or one that is no JSON object).
    static std::shared_ptr<UserLevel> Parse(std::string_view text);
};

struct MaxTier : Record {
    std::string Title, Description;

    /// The "maxTier" block's "title" and "desc"; absent members read as empty texts.
    static std::shared_ptr<MaxTier> Parse(std::string_view text);
};

} // namespace hv
