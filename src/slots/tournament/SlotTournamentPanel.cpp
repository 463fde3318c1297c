/*
 * Common ground of the slot tournament panels: it keeps the loaded game, asks for the tournament's
 * start details, repeats the request after a delay, and draws rankings and pop-ups. KeepGame has
 * to run before SendStartDetailsRequest and LeaveOrAsk, which read the mode and ids it stores. The
 * answer goes to the subclass's OnStartDetails; a pending retry comes back through its
 * RequestStartDetails. ShowRules and LeaveOrAsk depend on mTournamentData, which nothing here
 * fills.
 */
#include "slots/tournament/SlotTournamentPanel.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/LeaderBoardData.h"
#include "slots/tournament/PlayerRank.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"
#include <algorithm>

namespace hv {

namespace {
constexpr const char* kVipLobby = "VIP";
double Now() { return Engine::Get().GetClock().Time(); }
} // namespace

void SlotTournamentPanel::Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SlotTournamentPanel::Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SlotTournamentPanel::EmptyList(const Ref<ListViewManager>& list) {
    if (list) list->SetList(std::make_shared<ListItems>());
}

// With 5 ranks and index 3, rows 0 to 2 are marked paid, rows 3 and 4 are not, and the line
// becomes row 3 of 6. Index 0 puts the line on top with nobody paid. The marks are written into
// the payload's own rank records.
ListItemsPtr SlotTournamentPanel::WithMoneyLine(const LeaderBoardData& data) {
    if (!data.Ranks) return nullptr;
    const auto& ranks = *data.Ranks;
    // Checked before a rank is marked, so a refused payload stays unchanged. An index equal to the
    // row count is allowed: 5 of 5 puts the line after the last row.
    if (ranks.empty() || data.mlindex < 0 || data.mlindex > static_cast<int>(ranks.size())) return nullptr;
    auto rows = std::make_shared<ListItems>(ranks.begin(), ranks.end());
    // The payload counts the row at the index as paid too, but the line is drawn above it: the rows the line has
    // above it are the paid ones.
    for (size_t i = 0; i < ranks.size(); ++i)
        ranks[i]->IsUnderMoneyLine = static_cast<int>(i) < data.mlindex;
    rows->insert(rows->begin() + data.mlindex, PlayerRank::MoneyLine());
    return rows;
}

void SlotTournamentPanel::ShowRanking(const LeaderBoardData& data, const Ref<Label>& name, const Ref<Label>& pool,
                                      bool currencySign, const Ref<Object>& parent, const Ref<ListViewManager>& list,
                                      ListItemsPtr& shown) {
    // The labels are written before the rows are looked at, so the name and prize pool change even
    // when the list is emptied or left alone.
    Write(name, data.tourName);
    Write(pool, (currencySign ? data.cs : std::string()) + data.prizepool);
    if (!data.HasRows()) {
        shown.reset();
        EmptyList(list);
        return;
    }
    auto rows = WithMoneyLine(data);
    if (!rows) {
        LogInfo("Slots", "the money line index lies outside the ranking's rows");
        return;
    }
    shown = rows;
    Show(parent, true);
    // In place: the rows already shown are refilled, so the ranking does not jump back to its top.
    if (list) list->UpdateToList(rows, nullptr, Args{Value(data.cs)});
}

void SlotTournamentPanel::KeepGame(const SlotGameResponse& game) {
    mGameType = game.GameType;
    mGameId = game.gameId;
    mProvider = game.provider;
}

void SlotTournamentPanel::Listen(const std::vector<BroadcastKeys>& keys) {
    if (!keys.empty()) BroadcastManager::AddListener(Ref<Component>(this), keys);
}

void SlotTournamentPanel::StopListening(const std::vector<BroadcastKeys>& keys) {
    if (!keys.empty()) BroadcastManager::RemoveListener(keys, Ref<Component>(this));
}

void SlotTournamentPanel::ShowVipFrame(const Ref<Object>& frame) const {
    // A lobby type that is not set counts as empty text and hides the frame.
    Show(frame, UserProperty::LobbyType.value_or("") == kVipLobby);
}

// ---- start details --------------------------------------------------------------------------------------------

void SlotTournamentPanel::SendStartDetailsRequest(const Ref<Object>& spinner) {
    // Nothing in this class hides the spinner again; that is left to whoever handles the answer.
    Show(spinner, true);
    CasinoSlotRequest::GetTournamentStartDetails(ToUpper(std::string(ToString(mGameType))), mGameId, mProvider,
                                                 HTTPResponseDelegate::Bind(this, &SlotTournamentPanel::OnStartDetails),
                                                 UserProperty::LobbyType.value_or(""))
        ->SendReq();
}

void SlotTournamentPanel::StartRetry(double seconds) {
    // Both tasks would read the same deadline member, so an old one left running would wake with
    // the new one and ask twice.
    CancelRetry();
    mTournamentDataPingTime = Now() + seconds;
    mRetryTask = Start(Retry(), "tournamentRetry");
}

void SlotTournamentPanel::CancelRetry() {
    mTournamentDataPingTime.reset();
    // Clearing the deadline is not enough: an empty deadline ends the wait in Retry, which would
    // then ask at once.
    StopTask(mRetryTask);
}

Task SlotTournamentPanel::Retry() {
    co_await Until([this] { return !mTournamentDataPingTime || Now() >= *mTournamentDataPingTime; });
    // Cleared before asking, so IsRetryPending is already false while the request goes out.
    mTournamentDataPingTime.reset();
    RequestStartDetails();
}

// ---- pop-ups --------------------------------------------------------------------------------------------------

void SlotTournamentPanel::ShowRules(const std::string& popupTemplate) {
    Ref<Object> popup = SlotPopupConfig::Show(popupTemplate);
    // The pop-up is opened first, so the rules appear even when no tournament is held; they are
    // then just not filled.
    if (!popup || !mTournamentData) return;
    if (auto handler = popup->Get<AssetParser>())
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(mTournamentData)});
}

void SlotTournamentPanel::LeaveOrAsk(const Ref<CountDownTimer>& countdown, const std::string& tournamentName) {
    // Any one of the three is enough to leave without a question, including a held tournament
    // whose countdown has ended, since Expire clears tourActvStatus.
    if (!mTournamentData || !mTournamentData->tourActvStatus || mGameType != SlotGamePlayMode::Tournament)
        return SlotNeighbours::Get().LeaveToLobby();
    auto config = SlotPopupConfig::Current();
    Ref<Object> popup = config ? SlotPopupConfig::Show(config->_TournamentLeavePopup.name) : Ref<Object>();
    auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>();
    if (!handler) {
        LogWarning("Slots", "Tournament leave popup is null");
        return;
    }
    // A countdown slightly past its end, say -0.4, is passed on as 0, as is a missing one.
    double left = countdown ? std::max(0.0, countdown->GetCurrentCountDownInSeconds()) : 0.0;
    handler->SetAsset(Value(Ref<Component>(this)), Args{Value(left), Value(tournamentName)});
}

} // namespace hv
