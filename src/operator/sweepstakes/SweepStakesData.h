#pragma once
// The sweepstakes answer: title and line, the terms page, the player's own entries, the ways to earn entries and the
// last draw's winners. Lists hold only the elements that are objects.
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

/// One way to earn entries, or the player's own line: what it is and the entries it gave.
struct SweepStakesCategory : Record {
    std::string MSG, DESC, Entry;
    int TotalCount = 0;
    static void Describe(JsonFields<SweepStakesCategory>& f) {
        f.Field("msg", &SweepStakesCategory::MSG)
            .Field("desc", &SweepStakesCategory::DESC)
            .Field("entry", &SweepStakesCategory::Entry)
            .Field("totalCnt", &SweepStakesCategory::TotalCount);
    }
};

struct WinnersCategory : Record {
    std::string Rank, Prizevalue;
    static void Describe(JsonFields<WinnersCategory>& f) {
        f.Field("rank", &WinnersCategory::Rank).Field("prizeValue", &WinnersCategory::Prizevalue);
    }
};

struct SweepStakesData : Record {
    std::string Tittle, Hdr, TosUrl, TosTitle, IconName, BgName;
    std::shared_ptr<SweepStakesCategory> UserSweepStakes;
    std::vector<std::shared_ptr<SweepStakesCategory>> sweeStakesList;
    std::vector<std::shared_ptr<WinnersCategory>> winnersList;
    static void Describe(JsonFields<SweepStakesData>& f) {
        f.Field("title", &SweepStakesData::Tittle)
            .Field("hdr", &SweepStakesData::Hdr)
            .Field("tosUrl", &SweepStakesData::TosUrl)
            .Field("tosTitle", &SweepStakesData::TosTitle)
            .Field("iconName", &SweepStakesData::IconName)
            .Field("bgImgName", &SweepStakesData::BgName)
            .Field("userSweepStakes", &SweepStakesData::UserSweepStakes)
            .Field("sweepstakes", &SweepStakesData::sweeStakesList)
            .Field("winners", &SweepStakesData::winnersList);
    }
    /// Always a record: text that is not JSON gives an empty one.
    static std::shared_ptr<SweepStakesData> Parse(std::string_view text) {
        auto data = ParseRecord<SweepStakesData>(text);
        return data ? data : std::make_shared<SweepStakesData>();
    }
};

} // namespace hv
