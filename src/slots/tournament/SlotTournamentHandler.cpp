#include "slots/tournament/SlotTournamentHandler.h"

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
#include "slots/tournament/CharmsMeterHandler.h"
#include "slots/tournament/LeaderBoardData.h"
#include "slots/web/WebGameRequestData.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

namespace {

constexpr const char* kVipLobby = "VIP";

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
double Now() { return Engine::Get().GetClock().Time(); }

} // namespace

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

void SlotTournamentHandler::OnCreated() {
    if (!_EnterBroadcastKeysToListen.empty())
        BroadcastManager::AddListener(Ref<Component>(this), _EnterBroadcastKeysToListen);
}

void SlotTournamentHandler::OnFirstFrame() { Show(vipFrame, UserProperty::LobbyType.value_or("") == kVipLobby); }

void SlotTournamentHandler::OnDestroyed() {
    if (!_EnterBroadcastKeysToListen.empty())
        BroadcastManager::RemoveListener(_EnterBroadcastKeysToListen, Ref<Component>(this));
}

// ---- the game -------------------------------------------------------------------------------------------------

void SlotTournamentHandler::GetGameDetails(const std::shared_ptr<SlotGameResponse>& sgRes) {
    if (!sgRes) return;
    mGameType = sgRes->GameType;
    mGameId = sgRes->gameId;
    mProvider = sgRes->provider;
    // The panel serves both modes of the same screen: tournament content in tournament play, classic otherwise.
    const bool tournament = mGameType == SlotGamePlayMode::Tournament;
    Show(_ClassicContentRootGo, !tournament);
    Show(_TournamentContentRootGo, tournament);
    if (!tournament) OnTournamentDisabled();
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

void SlotTournamentHandler::OnTournamentDisabled() {
    if (mTournamentData && mTournamentData->remainDur > 0)
        Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, true);
}

// ---- start details --------------------------------------------------------------------------------------------

void SlotTournamentHandler::RequestStartDetails() {
    Show(_SpinnerGo, true);
    CasinoSlotRequest::GetTournamentStartDetails(
        ToUpper(std::string(ToString(mGameType))), mGameId, mProvider,
        HTTPResponseDelegate::Bind(this, &SlotTournamentHandler::StartDetailsListener),
        UserProperty::LobbyType.value_or(""))
        ->SendReq();
}

void SlotTournamentHandler::StartDetailsListener(const HTTPResponse& response) {
    std::shared_ptr<TournamentData> data;
    if (response.responseStatus == ResponseStatus::Success && !response.responseData.empty())
        data = TournamentData::Parse(Json::Parse(response.responseData));
    if (data) {
        mTournamentData = data;
        ProcessTournamentData(data);
    }
    Show(_SpinnerGo, false);
    if (!data) StartRetry();
}

bool SlotTournamentHandler::ContentRootVisible() const {
    return _TournamentContentRootGo && _TournamentContentRootGo->ActiveInHierarchy();
}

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
    Write(_TournamentNotAvailableStatusText, data->msg);
    if (data->remainDur <= 0) {
        StartRetry();
        status.clear();
        if (!rootVisible) Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, false);
    } else if (!rootVisible) {
        Show(parentTournamentRunningOrPauseStateUpdateInOtherModes, true);
    }
    Write(_TournamentLiveOrNextStatusText, status);
}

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

void SlotTournamentHandler::ClearLiveRanking() {
    mActiveTournamentPlayerRanksList.reset();
    if (_TournamentLeaderboardListView) _TournamentLeaderboardListView->SetList(std::make_shared<ListItems>());
    Show(_ParentTournamentLeaderboardListView, false);
}

void SlotTournamentHandler::ClearWinners() {
    if (_TournamentWinnersListView) _TournamentWinnersListView->SetList(std::make_shared<ListItems>());
    Show(_ParentTournamentWinnersListView, false);
}

// ---- retry ----------------------------------------------------------------------------------------------------

void SlotTournamentHandler::StartRetry() {
    CancelRetry();
    mTournamentDataPingTime = Now() + kRetrySeconds;
    mRetryTask = Start(Retry(), "tournamentRetry");
}

void SlotTournamentHandler::CancelRetry() {
    mTournamentDataPingTime.reset();
    StopTask(mRetryTask);
}

Task SlotTournamentHandler::Retry() {
    co_await Until([this] { return !mTournamentDataPingTime || Now() >= *mTournamentDataPingTime; });
    mTournamentDataPingTime.reset();
    RequestStartDetails();
}

// ---- buttons --------------------------------------------------------------------------------------------------

void SlotTournamentHandler::ShowTournamentRules() {
    Ref<Object> popup = SlotPopupConfig::Show(_TournmentRulesPrefab);
    if (!popup || !mTournamentData) return;
    if (auto handler = popup->Get<AssetParser>())
        handler->SetAsset(Value(Ref<Component>(this)), Args{Value(mTournamentData)});
}

void SlotTournamentHandler::OnClickBack() {
    if (!mTournamentData || !mTournamentData->tourActvStatus || mGameType != SlotGamePlayMode::Tournament)
        return SlotNeighbours::Get().LeaveToLobby(nullptr);
    auto config = SlotPopupConfig::Current();
    Ref<Object> popup = config ? SlotPopupConfig::Show(config->_TournamentLeavePopup.name) : Ref<Object>();
    auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>();
    if (!handler) {
        LogWarning("Slots", "Tournament leave popup is null");
        return;
    }
    double left =
        _TournamentCountDownTimer ? std::max(0.0, _TournamentCountDownTimer->GetCurrentCountDownInSeconds()) : 0.0;
    handler->SetAsset(Value(Ref<Component>(this)), Args{Value(left), Value(mTournamentName)});
}

std::optional<SenderAndReceiverPlayersInfo>
SlotTournamentHandler::GetSenderAndReceiverDetailsFromLeaderBoard(const std::string& senderId,
                                                                  const std::string& receiverId) const {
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
        if (data && _TournamentContentRootGo && _TournamentContentRootGo->ActiveInHierarchy()) UpdateLeaderBoard(data);
        return;
    case BroadcastKeys::TournamentEnd:
        if (!_TournamentCountDownTimer || !_TournamentCountDownTimer->IsRunning()) return;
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
    if (mTournamentData && !mTournamentData->tourActvStatus) return;
    mTournamentName = data->tourName;
    Write(_TournamentNameLabel, mTournamentName);
    Write(_PrizePoolLabel, (_IsDollarSymbolRequiredToShowPrizePool ? data->cs : std::string()) + data->prizepool);
    if (!data->HasRows()) {
        mActiveTournamentPlayerRanksList.reset();
        if (_TournamentLeaderboardListView) _TournamentLeaderboardListView->SetList(std::make_shared<ListItems>());
        return;
    }
    // A money line outside the rows cannot be placed: the ranking stays as it was.
    if (data->mlindex < 0 || data->mlindex > static_cast<int>(data->Ranks->size())) {
        LogInfo("Slots", "money line index is greater than rank list count");
        return;
    }
    auto rows = std::make_shared<ListItems>(data->Ranks->begin(), data->Ranks->end());
    rows->insert(rows->begin() + data->mlindex, PlayerRank::MoneyLine());
    mActiveTournamentPlayerRanksList = rows;
    Show(_ParentTournamentLeaderboardListView, true);
    if (_TournamentLeaderboardListView)
        _TournamentLeaderboardListView->UpdateToList(rows, nullptr, Args{Value(data->cs)});
}

void SlotTournamentHandler::ShowResult(const std::shared_ptr<LeaderBoardData>& data) {
    ClearLiveRanking();
    if (_TournamentWinnersListView) _TournamentWinnersListView->SetList(std::make_shared<ListItems>());
    if (!data->HasRows()) return;
    Show(_ParentTournamentWinnersListView, true);
    if (_TournamentWinnersListView)
        _TournamentWinnersListView->SetList(std::make_shared<ListItems>(data->Ranks->begin(), data->Ranks->end()),
                                            nullptr, Args{Value(data->cs)});
}

} // namespace hv
