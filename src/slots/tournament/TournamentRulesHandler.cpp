/*
 * Fills the rules pop-up from the tournament records in its data: a title, the rule texts, and the
 * prize share of each rank. Labels are matched to entries by index, and items of another type are
 * skipped.
 */
#include "slots/tournament/TournamentRulesHandler.h"

#include "engine/widgets/Label.h"
#include "slots/tournament/TournamentData.h"
#include <algorithm>

namespace hv {

void TournamentRulesHandler::Describe(Class<TournamentRulesHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("rankLabels", &TournamentRulesHandler::rankLabels);
    c.Field("percentLabels", &TournamentRulesHandler::percentLabels);
    c.Field("rulesLables", &TournamentRulesHandler::rulesLables);
    c.Field("titleLabel", &TournamentRulesHandler::titleLabel);
    c.Method("OnClickClcose", &TournamentRulesHandler::OnClickClcose);
}
HV_COMPONENT(TournamentRulesHandler);

void TournamentRulesHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto data = item.As<TournamentData>();
        if (!data) continue;
        // Of several titles the last one is shown.
        if (const auto& titles = data->tipTitle; titles && !titles->empty() && titleLabel)
            titleLabel->SetText(titles->back());
        // Five rules and three labels show the first three rules.
        if (const auto& rules = data->tipMsg)
            for (size_t i = 0; i < std::min(rules->size(), rulesLables.size()); ++i)
                if (rulesLables[i]) rulesLables[i]->SetText((*rules)[i]);
        const auto& shares = data->payPercent;
        if (!shares) continue;
        // The shortest of the three lists sets the limit: 10 shares, 8 rank labels and 6 percent
        // labels fill 6 rows.
        size_t rows = std::min({shares->size(), rankLabels.size(), percentLabels.size()});
        for (size_t i = 0; i < rows; ++i) {
            const auto& share = (*shares)[i];
            if (!share) continue;
            if (rankLabels[i]) rankLabels[i]->SetText(share->rank);
            if (percentLabels[i]) percentLabels[i]->SetText(share->winPerc);
        }
    }
}

} // namespace hv
