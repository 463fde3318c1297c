#pragma once
// The journey map: a spot for each quest of each stage, with its number and its tip, and the dotted road that
// leads from one to the next, revealed up to where the player stands, with the player's marker on it. A map with
// fewer places than the journey has quests draws those it has room for.
#include "app/core/AssetParser.h"
#include "bonus/journey/JourneyQuestHandler.h"
#include <string>
#include <vector>

namespace hv {

class JourneyPathHandler;
struct JourneyQuest;

class JourneyQuestPopupHandler final : public AssetParser {
public:
    static void Describe(Class<JourneyQuestPopupHandler>& c);

    // Set in the template.
    std::string _OddSpot, _EvenSpot;      // the spot templates
    std::vector<Ref<Object>> spotHolders; // every quest's place, in journey order
    std::vector<TipDirection> tipDirections;
    int questsPerGroup = 3;
    Ref<JourneyPathHandler> mJourneyPathHandler;
    Ref<Label> lblTitle, lblProgress;

    /// Data: [JourneyQuest].
    void SetAsset(Value target, const Args& dataList) override;
    void OnClickClose() { DeInit(); }
    void PopupTurnedOff() override { DeInit(); }
};

} // namespace hv
