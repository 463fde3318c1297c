/*
 * Turns one page of leaderboard JSON into rows and paging numbers; each element is written back to
 * text because GlobalLeaderboardData::Parse takes text.
 */
#include "slots/tournament/GlobalLeaderBoardList.h"

namespace hv {

std::shared_ptr<GlobalLeaderBoardList> GlobalLeaderBoardList::ParseGlobalData(std::string_view text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto page = std::make_shared<GlobalLeaderBoardList>();
    if (node["ranks"].IsArray()) {
        auto& rows = page->LeaderBoardList.emplace();
        // Restarts at 0 for every page, so the number passed to a row is its place within that
        // page, not in the whole leaderboard.
        int position = 0;
        for (const Json& element : node["ranks"].Elements())
            rows.push_back(GlobalLeaderboardData::Parse(element.Dump(), position++));
    }
    page->ItemsPerPage = static_cast<int>(node["ipp"].Int());
    page->TotalPage = static_cast<int>(node["tp"].Int());
    page->CurrentPage = static_cast<int>(node["cp"].Int());
    page->NextPage = static_cast<int>(node["np"].Int());
    page->PreviousPage = static_cast<int>(node["pp"].Int());
    return page;
}

} // namespace hv
