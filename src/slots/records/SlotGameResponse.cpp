/*
 * Turns a game-load answer into one record in two stages: the top-level fields first, then the
 * machine's shape, choices, reels and paylines from the nested "sl" object. Reels and payline
 * groups go element by element to their own parsers.
 */
#include "slots/records/SlotGameResponse.h"

#include "slots/records/JsonReading.h"

namespace hv {

namespace {
int IntOf(const Json& node, std::string_view key) { return static_cast<int>(node[key].Int()); }
} // namespace

std::shared_ptr<SlotGameResponse> SlotGameResponse::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto game = std::make_shared<SlotGameResponse>();
    slotjson::CopyText(node, "gameUrl", game->htmlUrl);
    slotjson::CopyText(node, "iosegqp", game->iosegqp);
    slotjson::CopyText(node, "chipBal", game->chipBalance);
    game->freeSpins = IntOf(node, "freeSpins");
    if (node["tourData"].IsPresent()) game->tourData = TournamentData::Parse(node["tourData"]);
    Json sl = node["sl"];
    // Without "sl" the record is still returned, with the counts at 0 and the lists absent, so
    // callers must test the lists before using them.
    if (!sl.IsPresent()) return game;
    slotjson::CopyText(sl, "gameName", game->gameName);
    slotjson::CopyText(sl, "gameId", game->gameId);
    slotjson::CopyText(sl, "provider", game->provider);
    game->reelCount = IntOf(sl, "reels");
    game->rowCount = IntOf(sl, "rows");
    game->themeId = IntOf(sl, "themeId");
    game->payLinesCount = IntOf(sl, "paylines");
    game->symbolCount = IntOf(sl, "noOfSym");
    game->coinListUi = slotjson::TextsOf(sl, "cv");
    game->payLineListUi = slotjson::TextsOf(sl, "lb");
    game->reelInfo = slotjson::ListOf<ReelInfo>(sl, "rlInfo", &ReelInfo::Parse);
    game->payLineContainer = slotjson::ListOf<PayLineContainer>(sl, "plInfo", &PayLineContainer::Parse);
    return game;
}

} // namespace hv
