#pragma once
// The tournament rules pop-up: the title, the rule lines and the prize share by rank.
#include "app/core/AssetParser.h"
#include <vector>

namespace hv {

class Label;

class TournamentRulesHandler final : public AssetParser {
public:
    static void Describe(Class<TournamentRulesHandler>& c);

    std::vector<Ref<Label>> rankLabels;
    std::vector<Ref<Label>> percentLabels;
    std::vector<Ref<Label>> rulesLables;
    Ref<Label> titleLabel;

    /// Data: [TournamentData].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickClcose() { DeInit(); }
    void PopupTurnedOff() override { DeInit(); }
};

} // namespace hv
