/*
 * Runs a slot machine's tournament panel: live ranking, countdowns, last winners, and the switch
 * between classic and tournament play. SetGame picks the side by mode and may request start
 * details; OnStartDetails stores them in mTournamentData and passes them to the fill method for
 * the current mode. A countdown or delayed task then leads to another request or to
 * TournamentExpired, which changes the stored record and may fill the panel again. Broadcast
 * messages drive rankings, results, spins and charms alongside this. The running, next and winners
 * blocks have their own clear methods, so one can be emptied while another stays.
 */
#include "slots/tournament/SlotLeaderBoard.h"

#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenPosition.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/CharmsData.h"
#include "slots/tournament/CharmsMeterHandler.h"
#include "slots/tournament/LeaderBoardData.h"
#include "slots/web/WebGameRequestData.h"
#include "social/ProfileManager.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

void SlotLeaderBoard::Describe(Class<SlotLeaderBoard>& c) {
    c.Field("_TournamentLeaderBoardListView", &SlotLeaderBoard::_TournamentLeaderBoardListView);
    c.Field("_TournamentWinnersListView", &SlotLeaderBoard::_TournamentWinnersListView);
    c.Field("lblTournamentName", &SlotLeaderBoard::lblTournamentName);
    c.Field("lblPrizePool", &SlotLeaderBoard::lblPrizePool);
    c.Field("isDollarSymbolNeed", &SlotLeaderBoard::isDollarSymbolNeed);
    c.Field("parTournamentCountDownTimer", &SlotLeaderBoard::parTournamentCountDownTimer);
    c.Field("parCurrentTournamentCountDownTimer", &SlotLeaderBoard::parCurrentTournamentCountDownTimer);
    c.Field("countDownTimer", &SlotLeaderBoard::countDownTimer);
    c.Field("parNextTournamentCountDownTimer", &SlotLeaderBoard::parNextTournamentCountDownTimer);
    c.Field("lblNoTournament", &SlotLeaderBoard::lblNoTournament);
    c.Field("nextTournamentCountDownTimer", &SlotLeaderBoard::nextTournamentCountDownTimer);
    c.Field("spinnerGetTournament", &SlotLeaderBoard::spinnerGetTournament);
    c.Field("_tournamentName", &SlotLeaderBoard::_tournamentName);
    c.Field("_tournamentPlayerCount", &SlotLeaderBoard::_tournamentPlayerCount);
    c.Field("goTournament", &SlotLeaderBoard::goTournament);
    c.Field("goClassic", &SlotLeaderBoard::goClassic);
    c.Field("_charmsGameRef", &SlotLeaderBoard::_charmsGameRef);
    c.Field("_charmsFillSprite", &SlotLeaderBoard::_charmsFillSprite);
    c.Field("_charmsMeter", &SlotLeaderBoard::_charmsMeter);
    c.Field("_tweenPositionCharmsMeter", &SlotLeaderBoard::_tweenPositionCharmsMeter);
    c.Field("isUpdateTourneyStateInFriends", &SlotLeaderBoard::isUpdateTourneyStateInFriends);
    c.Field("btnLiveTourney", &SlotLeaderBoard::btnLiveTourney);
    c.Field("btnNextTourney", &SlotLeaderBoard::btnNextTourney);
    c.Field("NextTourneyCounterGoForSolo", &SlotLeaderBoard::NextTourneyCounterGoForSolo);
    c.Field("NoTourneyCounterGoForSolo", &SlotLeaderBoard::NoTourneyCounterGoForSolo);
    c.Field("nextTourneyCounterInButton", &SlotLeaderBoard::nextTourneyCounterInButton);
    c.Field("broadcastKeys", &SlotLeaderBoard::broadcastKeys);
    c.Field("tournamentHelpPrefab", &SlotLeaderBoard::tournamentHelpPrefab);
    c.Field("parentActiveTournamentGo", &SlotLeaderBoard::parentActiveTournamentGo);
    c.Field("parentLastWinnersTournament", &SlotLeaderBoard::parentLastWinnersTournament);
    c.Field("vipFrame", &SlotLeaderBoard::vipFrame);
    c.Field("btnInviteFriends", &SlotLeaderBoard::btnInviteFriends);
    c.Method("OnClickInviteFriends", &SlotLeaderBoard::OnClickInviteFriends);
    c.Method("SwitchGameToFriends", &SlotLeaderBoard::SwitchGameToFriends);
    c.Method("SwitchGameToTournament", &SlotLeaderBoard::SwitchGameToTournament);
    c.Method("showTournamentRules", &SlotLeaderBoard::showTournamentRules);
    c.Method("OnClickBack", &SlotLeaderBoard::OnClickBack);
}
HV_COMPONENT(SlotLeaderBoard);

// Pairs with OnDestroyed, which stops listening to the same keys; broadcastKeys must therefore not
// change in between, or a destroyed panel could stay subscribed.
void SlotLeaderBoard::OnCreated() { Listen(broadcastKeys); }

void SlotLeaderBoard::OnFirstFrame() { Init(); }

void SlotLeaderBoard::OnDestroyed() { StopListening(broadcastKeys); }

void SlotLeaderBoard::Init() {
    if (btnInviteFriends) btnInviteFriends->SetInteractable(true);
    ShowVipFrame(vipFrame);
}

void SlotLeaderBoard::OnClickInviteFriends() { ProfileManager::OnClickInviteFriends(); }

// ---- the game -------------------------------------------------------------------------------------------------

void SlotLeaderBoard::SetGame(const std::shared_ptr<SlotGameResponse>& sgRes) {
    if (!sgRes) return;
    Show(spinnerGetTournament, false);
    KeepGame(*sgRes);
    // Only tournament play counts for the tournament. A machine opened without a mode (straight from its tile) is
    // not in it, so it shows the classic side and the way in, rather than a tournament block it cannot fill.
    if (mGameType != SlotGamePlayMode::Tournament) {
        // Cancelled before the request below, so a retry waiting from the earlier game doesn't ask
        // on its own schedule as well.
        CancelRetry();
        ClearRunningBlock();
        ClearNextBlock();
        ClearWinnersBlock();
        Show(goTournament, false);
        Show(goClassic, true);
        if (isUpdateTourneyStateInFriends) RequestStartDetails();
        if (_tweenPositionCharmsMeter) _tweenPositionCharmsMeter->PlayReverse();
    } else {
        Show(goClassic, false);
        Show(goTournament, true);
        if (isUpdateTourneyStateInFriends) {
            // In tournament play countDownTimer reports the end, so a wait left from classic play
            // is cancelled; otherwise both would call TournamentExpired.
            CancelExpiryWait();
            CancelRetry();
            ShowTourneyButtons(false, false);
        }
        RequestStartDetails();
        if (_tweenPositionCharmsMeter) _tweenPositionCharmsMeter->PlayForward();
    }
    if (_charmsMeter) _charmsMeter->UpdateMeter();
}

void SlotLeaderBoard::SwitchGameToFriends() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Classic});
}

void SlotLeaderBoard::SwitchGameToTournament() {
    WebGameRequestData::Open({mGameId, mProvider, SlotGamePlayMode::Tournament});
}

// ---- start details --------------------------------------------------------------------------------------------

void SlotLeaderBoard::RequestStartDetails() { SendStartDetailsRequest(spinnerGetTournament); }

void SlotLeaderBoard::OnStartDetails(const HTTPResponse& response) {
    // Hidden before the checks, so a failed or empty answer doesn't leave the spinner turning;
    // what the panel showed before stays.
    Show(spinnerGetTournament, false);
    if (response.responseStatus != ResponseStatus::Success || response.responseData.empty()) return;
    auto data = TournamentData::Parse(Json::Parse(response.responseData));
    if (!data) return;
    mTournamentData = data;
    // The mode is read when the answer comes, not when it was asked for, so a switch of game in
    // the meantime picks the fill for the new mode.
    if (mGameType == SlotGamePlayMode::Tournament)
        FillTournamentDetails(data);
    else if (isUpdateTourneyStateInFriends)
        FillOtherModesDetails(data);
}

void SlotLeaderBoard::ShowTourneyButtons(bool live, bool next) {
    if (btnLiveTourney) btnLiveTourney->Owner()->SetActive(live);
    if (btnNextTourney) btnNextTourney->Owner()->SetActive(next);
}

// Fills the classic side: a button to the live tournament while one runs, or a button with the
// wait for the next. The record's remainDur counts to the end of a running tournament, or to the
// start of the next one when none runs.
void SlotLeaderBoard::FillOtherModesDetails(const std::shared_ptr<TournamentData>& data) {
    const bool running = data->tourActvStatus;
    if (running && data->remainDur > 0) {
        // The old wait is stopped before a new one starts, so repeated answers leave a single task
        // that can call TournamentExpired.
        CancelExpiryWait();
        mExpiryTask = Start(ExpireAfter(data->remainDur), "tournamentExpiry");
    } else if (running) {
        LogInfo("Slots", "Tourney state is active, but remain duration is {}", data->remainDur);
    }
    if (btnLiveTourney) btnLiveTourney->Owner()->SetActive(running);
    // A message takes the place of the countdown: the two counter objects are swapped, while the
    // button itself still appears only when no tournament runs.
    if (!data->msg.empty() && NoTourneyCounterGoForSolo) {
        Show(NoTourneyCounterGoForSolo, true);
        Show(NextTourneyCounterGoForSolo, false);
        if (btnNextTourney) btnNextTourney->Owner()->SetActive(!running);
    } else if (btnNextTourney) {
        Show(NextTourneyCounterGoForSolo, true);
        Show(NoTourneyCounterGoForSolo, false);
        btnNextTourney->Owner()->SetActive(!running);
        if (!running) {
            LogInfo("Slots", "*** Tourney pause duration in seconds : {}", data->tourIntDur);
            // Only a positive wait is put on the timer; when it runs out the details are asked for
            // again, which is how the panel learns that the next tournament has begun.
            if (data->remainDur > 0 && nextTourneyCounterInButton)
                nextTourneyCounterInButton->SetTimer(data->remainDur,
                                                     CountDownTimer::CountDownTimeExpired::Function([this] {
                                                         LogInfo("Slots", "Next tournament started");
                                                         RequestStartDetails();
                                                     }),
                                                     true);
            else
                LogInfo("Slots", "next tourney remain duration is {}", data->remainDur);
        }
    }
    // With no time left there is no countdown to trigger the next request, so a retry does it.
    if (data->remainDur <= 0) StartRetry(kClassicRetrySeconds);
}

void SlotLeaderBoard::CancelExpiryWait() { StopTask(mExpiryTask); }

Task SlotLeaderBoard::ExpireAfter(double seconds) {
    // Suspends without blocking the game; stopping mExpiryTask during the wait keeps the call
    // below from happening.
    co_await Seconds(seconds);
    TournamentExpired();
}

// Fills the tournament side from start details, either fresh or just altered by TournamentExpired.
// A running tournament removes the last winners and starts the main countdown; a pause clears the
// running block but leaves the winners in view.
void SlotLeaderBoard::FillTournamentDetails(const std::shared_ptr<TournamentData>& data) {
    mTournamentData = data;
    tourName = data->tourName;
    // Cleared in both cases, so an old message or next-tournament countdown doesn't stand beside
    // the new state.
    ClearNextBlock();
    if (data->tourActvStatus) {
        ClearWinnersBlock();
        Show(parentActiveTournamentGo, true);
        Show(parTournamentCountDownTimer, true);
        Show(parCurrentTournamentCountDownTimer, true);
        if (countDownTimer)
            countDownTimer->SetTimer(
                data->remainDur, CountDownTimer::CountDownTimeExpired::Bind(this, &SlotLeaderBoard::TournamentExpired),
                true);
    } else {
        ClearRunningBlock();
        if (data->remainDur > 0) {
            Show(parNextTournamentCountDownTimer, true);
            Show(parTournamentCountDownTimer, true);
            if (nextTournamentCountDownTimer)
                nextTournamentCountDownTimer->SetTimer(data->remainDur,
                                                       CountDownTimer::CountDownTimeExpired::Function([this] {
                                                           LogInfo("Slots", "Next tournament started");
                                                           RequestStartDetails();
                                                       }),
                                                       true);
        }
    }
    // Written last: clearing the running block blanks it, and the name of the tournament to come is worth showing.
    Write(lblTournamentName, tourName);
    // The message is shown just when no time is left: remainDur 0 with text hides the countdown's
    // parent and starts the retry, while remainDur 60 with the same text keeps the countdown.
    if (data->remainDur <= 0 && !data->msg.empty()) {
        StartRetry(kRetrySeconds);
        Show(lblNoTournament ? lblNoTournament->Owner() : Ref<Object>(), true);
        Write(lblNoTournament, data->msg);
        Show(parTournamentCountDownTimer, false);
    }
}

// Reached from the main countdown, the delayed task and the TournamentEnd message. Expire changes
// the stored record in place and the refill then uses that same record, so this step needs no
// request.
void SlotLeaderBoard::TournamentExpired() {
    if (!mTournamentData) return;
    mTournamentData->Expire();
    if (mGameType != SlotGamePlayMode::Tournament) {
        if (isUpdateTourneyStateInFriends) FillOtherModesDetails(mTournamentData);
        return;
    }
    // The pause before the next tournament; with no pause nothing is asked until the next game load.
    if (mTournamentData->tourIntDur > 0) FillTournamentDetails(mTournamentData);
}

void SlotLeaderBoard::ClearRunningBlock() {
    EmptyList(_TournamentLeaderBoardListView);
    // The kept rows are dropped together with the list they filled, as ShowRanking receives
    // mLiveRows again with the next ranking.
    mLiveRows.reset();
    Show(parentActiveTournamentGo, false);
    Write(lblTournamentName, "");
    Write(lblPrizePool, "");
    Show(parCurrentTournamentCountDownTimer, false);
}

void SlotLeaderBoard::ClearNextBlock() {
    if (lblNoTournament) lblNoTournament->Owner()->SetActive(false);
    // Hiding the countdown isn't enough: its expiry handler requests start details, so it is
    // stopped as well.
    if (nextTournamentCountDownTimer) nextTournamentCountDownTimer->StopCountDown(true);
    Show(parNextTournamentCountDownTimer, false);
}

void SlotLeaderBoard::ClearWinnersBlock() {
    EmptyList(_TournamentWinnersListView);
    Show(parentLastWinnersTournament, false);
}

// ---- buttons --------------------------------------------------------------------------------------------------

void SlotLeaderBoard::showTournamentRules() { ShowRules(tournamentHelpPrefab); }

void SlotLeaderBoard::OnClickBack() { LeaveOrAsk(countDownTimer, tourName); }

// ---- the bus --------------------------------------------------------------------------------------------------

void SlotLeaderBoard::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    switch (key) {
    case BroadcastKeys::LeaderBoard: {
        // Missing arguments count as a null ranking, which is logged and leaves the list
        // untouched.
        auto data = datas ? datas->FirstAs<LeaderBoardData>() : nullptr;
        if (!data) {
            LogInfo("Slots", "leader board notif is null");
            return;
        }
        return UpdateLeaderBoard(data);
    }
    case BroadcastKeys::TournamentEnd:
        if (mGameType != SlotGamePlayMode::Tournament) return;
        // The server's message may come before the local countdown reaches zero. Stopping the
        // timer first keeps it from expiring the same tournament a second time.
        if (countDownTimer && countDownTimer->IsRunning()) countDownTimer->StopCountDown(true);
        return TournamentExpired();
    case BroadcastKeys::TournamentResult:
        return ShowResult(datas ? datas->FirstAs<LeaderBoardData>() : nullptr);
    case BroadcastKeys::SpinStart:
        mLockLeaderBoardUpdate = true;
        return;
    case BroadcastKeys::SpinStop:
        mLockLeaderBoardUpdate = false;
        return;
    case BroadcastKeys::ShowCharms:
    case BroadcastKeys::UpdateCharms:
        return ShowCharmsFill(key, datas);
    default:
        return;
    }
}

void SlotLeaderBoard::UpdateLeaderBoard(const std::shared_ptr<LeaderBoardData>& data) {
    // Rankings are ignored in classic play, whose live block SetGame has cleared.
    if (mGameType != SlotGamePlayMode::Tournament || !_TournamentLeaderBoardListView) return;
    tourName = data->tourName;
    ShowRanking(*data, lblTournamentName, lblPrizePool, isDollarSymbolNeed, parentActiveTournamentGo,
                _TournamentLeaderBoardListView, mLiveRows);
}

// Swaps the live ranking for the winners' block. Labels are written even if no winners list is
// connected, and a result without ranks still hands over an empty list, so the winners of an
// earlier tournament aren't kept.
void SlotLeaderBoard::ShowResult(const std::shared_ptr<LeaderBoardData>& data) {
    if (!data) return;
    EmptyList(_TournamentLeaderBoardListView);
    mLiveRows.reset();
    Show(parentActiveTournamentGo, false);
    Show(parentLastWinnersTournament, true);
    Write(_tournamentName, data->tourName);
    // The number of players who took part tells more than the payload's id.
    Write(_tournamentPlayerCount, std::to_string(data->totalPlayerCount));
    if (!_TournamentWinnersListView) return;
    auto rows = std::make_shared<ListItems>();
    if (const auto& ranks = data->Ranks; ranks && !ranks->empty()) rows->assign(ranks->begin(), ranks->end());
    _TournamentWinnersListView->SetList(rows, nullptr, Args{Value(data->cs)});
}

void SlotLeaderBoard::ShowCharmsFill(BroadcastKeys key, const std::optional<Args>& datas) {
    auto data = datas ? datas->FirstAs<CharmsData>() : nullptr;
    if (!data || !_charmsGameRef) return;
    // ShowCharms also makes the object visible; UpdateCharms changes just the fill, so a hidden
    // one stays hidden.
    if (key == BroadcastKeys::ShowCharms) _charmsGameRef->SetActive(true);
    // A zero endxp would divide by zero, so it counts as no progress; a negative ratio is raised
    // to 0 as well.
    float ratio = data->endxp != 0 ? data->xp / data->endxp : 0;
    if (_charmsFillSprite) _charmsFillSprite->SetFillAmount(ratio > 0 ? ratio : 0);
}

} // namespace hv
