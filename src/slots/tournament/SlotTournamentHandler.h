#pragma once
// The tournament panel beside a web slot game. In tournament play it asks for the game's tournament and shows
// whether one is live (its countdown, live ranking with the money line) or when the next one starts; after a
// tournament its winners. It opens the rules and, while a tournament runs, asks before the player leaves. In
// classic play its tournament content is hidden and a small indicator tells whether a tournament is live or coming.
//
// The rhythm: waiting (spinner, start details asked) -> live (countdown) -> next (countdown of the pause) ->
// waiting; a failed answer, or an answer without any time, is asked again after 40 s, without limit. The held
// tournament survives reloads of the game in the same screen, so a later load in tournament play does not ask
// again. Live ranks, the end and the winners arrive on the message bus.
#include "engine/Registry.h"
#include "slots/tournament/SlotTournamentPanel.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class CharmsMeterHandler;
class CountDownTimer;
class Label;
class ListViewManager;
struct LeaderBoardData;
struct SlotGameResponse;

/// The rows of two players in a ranking, for effects that fly from one to the other; a side not found is empty.
struct SenderAndReceiverPlayersInfo {
    Ref<Object> sender;
    Ref<Object> receiver;
};

class SlotTournamentHandler final : public SlotTournamentPanel {
public:
    static constexpr double kRetrySeconds = 40;
    static void Describe(Class<SlotTournamentHandler>& c);

    Ref<Object> _SpinnerGo;
    Ref<Label> _TournamentNameLabel;
    Ref<Label> _PrizePoolLabel;
    bool _IsDollarSymbolRequiredToShowPrizePool = true;
    Ref<Object> _ParentTournamentLeaderboardListView;
    Ref<Object> _ParentTournamentWinnersListView;
    Ref<ListViewManager> _TournamentLeaderboardListView;
    Ref<ListViewManager> _TournamentWinnersListView;
    Ref<Object> parentTournamentRunningOrPauseStateUpdateInOtherModes;
    Ref<Label> _TournamentLiveOrNextStatusText;
    Ref<Label> _TournamentNotAvailableStatusText;
    std::string _TournamentLiveStatusString;
    std::string _TournamentNextStatusString;
    Ref<CountDownTimer> _TournamentCountDownTimer;
    Ref<CountDownTimer> _NextTournamentBeginCountDownTimer;
    Ref<Object> _ActiveTournamentContentsGoParent;
    Ref<Object> _NextTournamentContentsGoParent;
    Ref<Object> _ActiveAndNextCommonTournamentInfoGoParent;
    std::vector<BroadcastKeys> _EnterBroadcastKeysToListen;
    Ref<Object> _TournamentContentRootGo;
    /// Shown in classic play in place of the tournament content; not part of the tournament's own rhythm.
    Ref<Object> _ClassicContentRootGo;
    std::string _TournmentRulesPrefab;
    Ref<CharmsMeterHandler> _charmsMeter;
    Ref<Object> vipFrame;

    /// Called on every game load.
    void GetGameDetails(const std::shared_ptr<SlotGameResponse>& sgRes);
    void OnClickTournament();
    void OnTournamentDisabled();
    void ShowTournamentRules();
    void OnClickBack();
    std::optional<SenderAndReceiverPlayersInfo>
    GetSenderAndReceiverDetailsFromLeaderBoard(const std::string& senderId, const std::string& receiverId) const;

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Reading, for tests.
    const ListItemsPtr& LiveRows() const { return mActiveTournamentPlayerRanksList; }

private:
    void RequestStartDetails() override;
    void OnStartDetails(const HTTPResponse& response) override;
    void ProcessTournamentData(const std::shared_ptr<TournamentData>& data);
    void TournamentTimerExpired();
    void TournamentBeginTimerExpired();
    void ClearLiveRanking();
    void ClearWinners();
    bool ContentRootVisible() const;
    void UpdateLeaderBoard(const std::shared_ptr<LeaderBoardData>& data);
    void ShowResult(const std::shared_ptr<LeaderBoardData>& data);

    ListItemsPtr mActiveTournamentPlayerRanksList;
    std::string mTournamentName;
};

} // namespace hv
