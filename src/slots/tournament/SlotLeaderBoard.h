#pragma once
// The side panel of a slot screen. In tournament play it shows the game's running tournament (name, prize pool,
// countdown, live ranking with the money line, the last winners after the end) or, between tournaments, when the
// next one starts; in classic play the classic content. It also carries the screen's spin-progress meter.
//
// The rhythm (tournament mode): waiting (spinner, start details requested) -> live (countdown) -> next (countdown
// of the pause) -> waiting. A server message without any time shows the message and asks again after 40 s. A
// failed answer leaves the panel as it was. Live ranks, the end and the winners arrive on the message bus.
//
// A game loaded without a mode is shown as classic play: its spins do not count for the tournament.
//
// In classic play, when the template asks for it (isUpdateTourneyStateInFriends), the panel follows the tournament
// too: a button while one is live, and while it is not, a button with the countdown to the next (or the server's
// word that none is coming); without any time it asks again after 30 s.
#include "engine/Registry.h"
#include "slots/tournament/SlotTournamentPanel.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Button;
class CharmsMeterHandler;
class CountDownTimer;
class TweenPosition;
class Image;
class Label;
class ListViewManager;
struct LeaderBoardData;
struct SlotGameResponse;

class SlotLeaderBoard final : public SlotTournamentPanel {
public:
    static constexpr double kRetrySeconds = 40;
    static constexpr double kClassicRetrySeconds = 30;
    static void Describe(Class<SlotLeaderBoard>& c);

    // The lists.
    Ref<ListViewManager> _TournamentLeaderBoardListView;
    Ref<ListViewManager> _TournamentWinnersListView;
    // The panel's parts.
    Ref<Label> lblTournamentName;
    Ref<Label> lblPrizePool;
    bool isDollarSymbolNeed = true;
    Ref<Object> parTournamentCountDownTimer;
    Ref<Object> parCurrentTournamentCountDownTimer;
    Ref<CountDownTimer> countDownTimer;
    Ref<Object> parNextTournamentCountDownTimer;
    Ref<Label> lblNoTournament;
    Ref<CountDownTimer> nextTournamentCountDownTimer;
    Ref<Object> spinnerGetTournament;
    Ref<Label> _tournamentName;
    Ref<Label> _tournamentPlayerCount;
    Ref<Object> goTournament;
    Ref<Object> goClassic;
    Ref<Object> _charmsGameRef;
    Ref<Image> _charmsFillSprite;
    Ref<CharmsMeterHandler> _charmsMeter;
    Ref<TweenPosition> _tweenPositionCharmsMeter;
    std::vector<BroadcastKeys> broadcastKeys;
    // Classic play's view of the tournament.
    bool isUpdateTourneyStateInFriends = false;
    Ref<Button> btnLiveTourney;
    Ref<Button> btnNextTourney;
    Ref<Object> NextTourneyCounterGoForSolo;
    Ref<Object> NoTourneyCounterGoForSolo;
    Ref<CountDownTimer> nextTourneyCounterInButton;
    std::string tournamentHelpPrefab;
    Ref<Object> parentActiveTournamentGo;
    Ref<Object> parentLastWinnersTournament;
    Ref<Object> vipFrame;
    Ref<Button> btnInviteFriends;

    void SetGame(const std::shared_ptr<SlotGameResponse>& sgRes);
    void Init();
    void SwitchGameToFriends();
    void OnClickInviteFriends();
    void SwitchGameToTournament();
    void showTournamentRules();
    void OnClickBack();
    bool IsLeaderBoardUpdateLocked() const { return mLockLeaderBoardUpdate; }

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // Reading, for tests.
    const ListItemsPtr& LiveRows() const { return mLiveRows; }

private:
    void RequestStartDetails() override;
    void OnStartDetails(const HTTPResponse& response) override;
    void FillTournamentDetails(const std::shared_ptr<TournamentData>& data);
    void ClearRunningBlock();
    void ClearNextBlock();
    void ClearWinnersBlock();
    void TournamentExpired();
    void FillOtherModesDetails(const std::shared_ptr<TournamentData>& data);
    void ShowTourneyButtons(bool live, bool next);
    void CancelExpiryWait();
    Task ExpireAfter(double seconds);
    void UpdateLeaderBoard(const std::shared_ptr<LeaderBoardData>& data);
    void ShowResult(const std::shared_ptr<LeaderBoardData>& data);
    void ShowCharmsFill(BroadcastKeys key, const std::optional<Args>& datas);

    TaskHandle mExpiryTask;
    std::string tourName;
    bool mLockLeaderBoardUpdate = false;
    ListItemsPtr mLiveRows;
};

} // namespace hv
