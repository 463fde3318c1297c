/*
 * Drives a panel that shows a live tournament, the pause before the next one, or a short status in
 * other modes. GetGameDetails picks the content by play mode and requests the start details once;
 * OnStartDetails stores the answer and ProcessTournamentData turns it into visible blocks and a
 * countdown. When a countdown ends, the live one redraws from the stored record and the pause one
 * requests new details. Ranks, an early end and the winners come in through BroadcastMessage. The
 * live rows and the winners list are also searched to find the row widgets of two players.
 */
#include "slots/tournament/SlotTournamentHandler.h"

#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/CharmsMeterHandler.h"
#include "slots/tournament/LeaderBoardData.h"
#include "slots/tournament/PlayerRank.h"
#include "slots/web/WebGameRequestData.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

void SlotTournamentHandler::Describe(Class<SlotTournamentHandler>& c) {
    using H = SlotTournamentHandler;
    c.Field("_SpinnerGo", &H::_SpinnerGo);
    c.Field("_TournamentNameLabel", &H::_TournamentNameLabel);
    c.Field("_PrizePoolLabel", &H::_PrizePoolLabel);
    c.Field("_IsDollarSymbolRequiredToShowPrizePool", &H::_IsDollarSymbolRequiredToShowPrizePool);
    c.Field("_ParentTournamentLeaderboardListView", &H::_ParentTournamentLeaderboardListView);
    c.Field("_ParentTournamentWinnersListView", &H::_ParentTournamentWinnersListView);
    c.Field("_TournamentLeaderboardListView", &H::_TournamentLeaderboardListView);
    c.Field("_TournamentWinnersListView", &H::_TournamentWinnersListView);
    c.Field("parentTournamentRunningOrPauseStateUpdateInOtherModes",
            &H::parentTournamentRunningOrPauseStateUpdateInOtherModes);
    c.Field("_TournamentLiveOrNextStatusText", &H::_TournamentLiveOrNextStatusText);
    c.Field("_TournamentNotAvailableStatusText", &H::_TournamentNotAvailableStatusText);
    c.Field("_TournamentLiveStatusString", &H::_TournamentLiveStatusString);
    c.Field("_TournamentNextStatusString", &H::_TournamentNextStatusString);
    c.Field("_TournamentCountDownTimer", &H::_TournamentCountDownTimer);
    c.Field("_NextTournamentBeginCountDownTimer", &H::_NextTournamentBeginCountDownTimer);
    c.Field("_ActiveTournamentContentsGoParent", &H::_ActiveTournamentContentsGoParent);
    c.Field("_NextTournamentContentsGoParent", &H::_NextTournamentContentsGoParent);
    c.Field("_ActiveAndNextCommonTournamentInfoGoParent", &H::_ActiveAndNextCommonTournamentInfoGoParent);
    c.Field("_EnterBroadcastKeysToListen", &H::_EnterBroadcastKeysToListen);
    c.Field("_TournamentContentRootGo", &H::_TournamentContentRootGo);
    c.Field("_ClassicContentRootGo", &H::_ClassicContentRootGo);
    c.Field("_TournmentRulesPrefab", &H::_TournmentRulesPrefab);
    c.Field("_charmsMeter", &H::_charmsMeter);
    c.Field("vipFrame", &H::vipFrame);
    c.Method("OnClickTournament", &H::OnClickTournament);
    c.Method("OnTournamentDisabled", &H::OnTournamentDisabled);
    c.Method("ShowTournamentRules", &H::ShowTournamentRules);
    c.Method("OnClickBack", &H::OnClickBack);
}
HV_COMPONENT(SlotTournamentHandler);

// The keys come from a described field, so the panel's data decides which messages arrive.
// OnDestroyed passes the same field to stop listening, so it must not change in between.
void SlotTournamentHandler::OnCreated() { Listen(_EnterBroadcastKeysToListen); }

void SlotTournamentHandler::OnFirstFrame() { ShowVipFrame(vipFrame); }

void SlotTournamentHandler::OnDestroyed() { StopListening(_EnterBroadcastKeysToListen); }

// ---- the game -------------------------------------------------------------------------------------------------

void SlotTournamentHandler::GetGameDetails(const std::shared_ptr<SlotGameResponse>& sgRes) {
    if (!sgRes) return;
    KeepGame(*sgRes);
    // The panel serves both modes of the same screen: tournament content in tournament play, classic otherwise.
    const bool tournament = mGameType == SlotGamePlayMode::Tournament;
    Show(_ClassicContentRootGo, !tournament);
    Show(_TournamentContentRootGo, tournament);
    if (!tournament) OnTournamentDisabled();
    // Details already held aren't requested again. Otherwise a pending retry is cancelled first,
    // so that it doesn't ask a second time after this request.
    if (tournament && !mTournamentData) {
        CancelRetry();
        RequestStartDetails();
    } else if (tournament) {
        Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, false);
    }
}

void SlotTournamentHandler::OnClickTournament() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Tournament});
    Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, false);
    if (_charmsMeter) _charmsMeter->UpdateMeter();
}

// Shows the status for other modes only if the stored record has time left. remainDur is the
// figure in that record, not the current value of the countdown.
void SlotTournamentHandler::OnTournamentDisabled() {
    if (mTournamentData && mTournamentData->remainDur > 0)
        Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, true);
}

// ---- start details --------------------------------------------------------------------------------------------

void SlotTournamentHandler::RequestStartDetails() { SendStartDetailsRequest(_SpinnerGo); }

// The data stays null unless the request succeeded with a body that parses. In that case the old
// record and the blocks on screen are left alone and a retry is started. A parsed answer without
// time left gets its retry from ProcessTournamentData instead.
void SlotTournamentHandler::OnStartDetails(const HTTPResponse& response) {
    std::shared_ptr<TournamentData> data;
    if (response.responseStatus == ResponseStatus::Success && !response.responseData.empty())
        data = TournamentData::Parse(Json::Parse(response.responseData));
    if (data) {
        mTournamentData = data;
        ProcessTournamentData(data);
    }
    Show(_SpinnerGo, false);
    if (!data) StartRetry(kRetrySeconds);
}

// A missing root counts as not visible, so the panel then uses the status block for other modes.
bool SlotTournamentHandler::ContentRootVisible() const {
    return _TournamentContentRootGo && _TournamentContentRootGo->ActiveInHierarchy();
}

// Hides all three blocks, then reveals what fits the record. With remainDur 90 and tourActvStatus
// set, the active block, the live text and a 90-second countdown appear; with it unset, the next
// block and its own countdown. With remainDur 0 no block returns, and a retry is started.
void SlotTournamentHandler::ProcessTournamentData(const std::shared_ptr<TournamentData>& data) {
    Show(_ActiveTournamentContentsGoParent, false);
    Show(_NextTournamentContentsGoParent, false);
    Show(_ActiveAndNextCommonTournamentInfoGoParent, false);
    std::string status;
    const bool rootVisible = ContentRootVisible();
    mTournamentName = data->tourName;
    Write(_TournamentNameLabel, mTournamentName);
    Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, !rootVisible);
    if (data->tourActvStatus) {
        // Earlier winners give way once a tournament is active; during a pause they stay on view.
        ClearWinners();
        if (data->remainDur > 0 && _TournamentCountDownTimer) {
            Show(_ActiveTournamentContentsGoParent, true);
            Show(_ActiveAndNextCommonTournamentInfoGoParent, true);
            status = _TournamentLiveStatusString;
            _TournamentCountDownTimer->SetTimer(
                data->remainDur,
                CountDownTimer::CountDownTimeExpired::Bind(this, &SlotTournamentHandler::TournamentTimerExpired), true);
        } else {
            LogInfo("Slots", "tourney state is active, but remain duration is {}", data->remainDur);
        }
    } else if (data->remainDur > 0 && _NextTournamentBeginCountDownTimer) {
        Show(_NextTournamentContentsGoParent, true);
        Show(_ActiveAndNextCommonTournamentInfoGoParent, true);
        status = _TournamentNextStatusString;
        _NextTournamentBeginCountDownTimer->SetTimer(
            data->remainDur,
            CountDownTimer::CountDownTimeExpired::Bind(this, &SlotTournamentHandler::TournamentBeginTimerExpired),
            true);
    } else {
        LogInfo("Slots", "next tourney remain duration is {}", data->remainDur);
    }
    // Written on every pass, so a message from an earlier answer doesn't linger.
    Write(_TournamentNotAvailableStatusText, data->msg);
    // No countdown was started in this case, so nothing else would move the panel on; the retry
    // does. The status block shown above is hidden again, as it has no time to announce.
    if (data->remainDur <= 0) {
        StartRetry(kRetrySeconds);
        status.clear();
        if (!rootVisible) Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, false);
    } else if (!rootVisible) {
        Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, true);
    }
    Write(_TournamentLiveOrNextStatusText, status);
}

// Reached both when the countdown runs out and when the bus reports the end. The stored record is
// expired first, because ProcessTournamentData reads that same record to redraw the panel. The
// winners come later, through ShowResult.
void SlotTournamentHandler::TournamentTimerExpired() {
    if (!mTournamentData) return;
    mTournamentData->Expire();
    ProcessTournamentData(mTournamentData);
    ClearLiveRanking();
}

void SlotTournamentHandler::TournamentBeginTimerExpired() {
    LogInfo("Slots", "next tourney begin call request from TournamentBeginTimerExpired()");
    RequestStartDetails();
}

// Dropping the rows matters beyond the display: the player lookup prefers them while they are not
// empty, and would otherwise never reach the winners list.
void SlotTournamentHandler::ClearLiveRanking() {
    mActiveTournamentPlayerRanksList.reset();
    EmptyList(_TournamentLeaderboardListView);
    Show(_ParentTournamentLeaderboardListView, false);
}

void SlotTournamentHandler::ClearWinners() {
    EmptyList(_TournamentWinnersListView);
    Show(_ParentTournamentWinnersListView, false);
}

// ---- buttons --------------------------------------------------------------------------------------------------

void SlotTournamentHandler::ShowTournamentRules() { ShowRules(_TournmentRulesPrefab); }

void SlotTournamentHandler::OnClickBack() { LeaveOrAsk(_TournamentCountDownTimer, mTournamentName); }

std::optional<SenderAndReceiverPlayersInfo>
SlotTournamentHandler::GetSenderAndReceiverDetailsFromLeaderBoard(const std::string& senderId,
                                                                  const std::string& receiverId) const {
    // Rows and list view are chosen as a pair, live ranking first, then winners, because a row's
    // index is used to fetch its widget: a match at index 2 returns GetItemAt(2). With neither
    // list filled the result is nullopt; with one filled, a player who isn't found gets an empty
    // reference.
    const ListItemsPtr* rows = nullptr;
    Ref<ListViewManager> list;
    if (mActiveTournamentPlayerRanksList && !mActiveTournamentPlayerRanksList->empty()) {
        rows = &mActiveTournamentPlayerRanksList;
        list = _TournamentLeaderboardListView;
    } else if (_TournamentWinnersListView && _TournamentWinnersListView->ListViewData() &&
               !_TournamentWinnersListView->ListViewData()->empty()) {
        rows = &_TournamentWinnersListView->ListViewData();
        list = _TournamentWinnersListView;
    }
    if (!rows || !list) return std::nullopt;
    auto find = [&](const std::string& id) -> Ref<Object> {
        // An empty id must not match a row whose userUuid is empty too.
        if (id.empty()) return {};
        for (size_t i = 0; i < (*rows)->size(); ++i) {
            auto rank = std::dynamic_pointer_cast<PlayerRank>((**rows)[i]);
            if (rank && rank->userUuid == id) return list->GetItemAt(static_cast<int>(i));
        }
        return {};
    };
    return SenderAndReceiverPlayersInfo{find(senderId), find(receiverId)};
}

// ---- the bus --------------------------------------------------------------------------------------------------

void SlotTournamentHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    auto data = datas ? datas->FirstAs<LeaderBoardData>() : nullptr;
    switch (key) {
    case BroadcastKeys::LeaderBoard:
        // Ranks are drawn only while the tournament content is visible; the end and the result
        // below have no such condition.
        if (data && _TournamentContentRootGo && _TournamentContentRootGo->ActiveInHierarchy()) UpdateLeaderBoard(data);
        return;
    case BroadcastKeys::TournamentEnd:
        // An end message without a running countdown is ignored, so an end the timer has already
        // handled isn't processed twice.
        if (!_TournamentCountDownTimer || !_TournamentCountDownTimer->IsRunning()) return;
        // The countdown is stopped before the expiry is handled, so it can't run out later and
        // report the same end.
        _TournamentCountDownTimer->StopCountDown(true);
        return TournamentTimerExpired();
    case BroadcastKeys::TournamentResult:
        if (data) ShowResult(data);
        return;
    default:
        return;
    }
}

void SlotTournamentHandler::UpdateLeaderBoard(const std::shared_ptr<LeaderBoardData>& data) {
    ClearWinners();
    // Ranks that arrive while the stored record says no tournament is active are dropped. Before
    // any details have arrived they are shown.
    if (mTournamentData && !mTournamentData->tourActvStatus) return;
    // Kept up to date because OnClickBack passes this name on when the player leaves.
    mTournamentName = data->tourName;
    ShowRanking(*data, _TournamentNameLabel, _PrizePoolLabel, _IsDollarSymbolRequiredToShowPrizePool,
                _ParentTournamentLeaderboardListView, _TournamentLeaderboardListView, mActiveTournamentPlayerRanksList);
}

// The live ranking is cleared first, so the player lookup moves on to the winners. An empty result
// stops after both lists have been emptied.
void SlotTournamentHandler::ShowResult(const std::shared_ptr<LeaderBoardData>& data) {
    ClearLiveRanking();
    EmptyList(_TournamentWinnersListView);
    const auto& ranks = data->Ranks;
    if (!ranks || ranks->empty()) return;
    Show(_ParentTournamentWinnersListView, true);
    if (_TournamentWinnersListView)
        _TournamentWinnersListView->SetList(std::make_shared<ListItems>(ranks->begin(), ranks->end()), nullptr,
                                            Args{Value(data->cs)});
}

} // namespace hv
