/*
 * Turns the server's JSON into a tournament record, and moves a running record into the pause when
 * its countdown ends.
 */
#include "slots/tournament/TournamentData.h"

namespace hv {

namespace {
// An absent list and an empty one both become nullopt, so a list that is present has at least one
// text.
std::optional<std::vector<std::string>> NonEmptyTexts(const Json& node) {
    if (!node.IsArray() || node.Count() == 0) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& element : node.Elements())
        texts.push_back(element.Text());
    return texts;
}
} // namespace

std::shared_ptr<TournamentData> TournamentData::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto data = std::make_shared<TournamentData>();
    if (node.Has("tourName")) data->tourName = node["tourName"].Text();
    if (node.Has("tourDur")) data->tourDur = node["tourDur"].Number();
    if (node.Has("msg")) data->msg = node["msg"].Text();
    if (node.Has("tourIntDur")) data->tourIntDur = node["tourIntDur"].Number();
    if (node.Has("remainDur")) data->remainDur = node["remainDur"].Number();
    if (node.Has("tourActvStatus")) data->tourActvStatus = node["tourActvStatus"].Bool();
    data->tipTitle = NonEmptyTexts(node["tipTitle"]);
    data->tipMsg = NonEmptyTexts(node["tipMsg"]);
    // Unlike the tips, an empty array here gives a present but empty list; entries that do not
    // parse are dropped.
    if (node["payPerc"].IsArray()) {
        auto& shares = data->payPercent.emplace();
        for (const Json& element : node["payPerc"].Elements())
            if (auto row = PayPercentage::Parse(element)) shares.push_back(row);
    }
    return data;
}

void TournamentData::Expire() {
    tourActvStatus = false;
    // From here on remainDur means the time until the next tournament: with a tourIntDur of 300 it
    // restarts at 300.
    remainDur = tourIntDur;
}

} // namespace hv
