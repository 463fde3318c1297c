/*
 * Builds the games list and its nested records from the server's JSON. BRIXGameList::Parse reads
 * the top level and hands each part to that part's own Parse, while Rows turns arrays into lists
 * of records. Missing parts stay distinguishable from empty ones where the field is optional.
 */
#include "showgame/records/BRIXGameList.h"
#include "showgame/records/RecordLists.h"

namespace hv {

namespace {

// Keeps "not sent" apart from "sent empty": an absent key gives no value, a key with "" gives an
// empty string.
std::optional<std::string> TextIfSent(const Json& node, std::string_view key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}

// No array and an empty array both give no value. Elements that parse to null are dropped, so the
// list can also be present but empty: [{}] read as BRIXGame does that. Callers must test for both,
// as FillData does.
template <class T> std::optional<std::vector<std::shared_ptr<T>>> Rows(const Json& list) {
    if (!list.IsArray() || !list.HasMembers()) return std::nullopt;
    std::vector<std::shared_ptr<T>> rows;
    for (const Json& element : list.Elements())
        if (auto row = T::Parse(element)) rows.push_back(row);
    return rows;
}

} // namespace

std::shared_ptr<EnableDrawButtonData> EnableDrawButtonData::Parse(const Json& node) {
    auto out = std::make_shared<EnableDrawButtonData>();
    out->Label = node["label"].Text();
    out->Enable = node["enable"].Bool();
    out->PrizeUrl = node["prizeUrl"].Text();
    out->DrawEndStatusMessage = TextIfSent(node, "subLabel");
    out->DrawEndDate = TextIfSent(node, "cutOffDate");
    out->PolicyInfo = PolicyInfo::Parse(node["policyUrlInfo"]);
    return out;
}

// Fills the record passed in, overwriting its fields, and returns that same pointer; a new one is
// made only when none is given.
std::shared_ptr<CarouselViewData> CarouselViewData::Parse(const Json& node, std::shared_ptr<CarouselViewData> into) {
    if (!into) into = std::make_shared<CarouselViewData>();
    into->PopupType = node["popupType"].Text();
    into->Title = node["title"].Text();
    into->Image = node["image"].Text();
    into->Description = node["description"].Text();
    into->MessageList = showgame::ListOrNothing<std::string>(node["msgList"]);
    into->SubTitle = node["subTitle"].Text();
    into->ButtonList = Rows<EnableDrawButtonData>(node["btnList"]);
    return into;
}

std::shared_ptr<CarouseView> CarouseView::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto out = std::make_shared<CarouseView>();
    // CarouselPageData joins this and a page's image name with nothing in between, so any
    // separator must be part of one of them.
    out->ImageBaseURL = node["imageBaseUrl"].Text();
    out->CarouselList = Rows<CarouselViewData>(node["popupList"]);
    return out;
}

std::shared_ptr<BRIXGameList> BRIXGameList::Parse(std::string_view text) {
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto out = std::make_shared<BRIXGameList>();
    out->Games = Rows<BRIXGame>(node["games"]);
    out->CurrentGame = BRIXGame::Parse(node["currentGame"]);
    out->Chips = Chips::Parse(node["chips"]);
    out->Coins = Chips::Parse(node["coins"]);
    out->SeasonScore = Chips::Parse(node["sScore"]);
    out->CarouselViewList = CarouseView::Parse(node["homeCarousel"]);
    out->StreakInfo = StreakInfo::Parse(node["streakInfo"]);
    // Read only when sent, so that an absent key leaves the record's default in place.
    if (node.Has("LHEnabled")) out->LHEnabled = node["LHEnabled"].Bool();
    return out;
}

} // namespace hv
