#include "slots/machine/SlotGameEngineController.h"
#include "app/core/ServerAmount.h"

#include "app/config/ApplicationConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "slots/controls/AbstractSlotGameControls.h"
#include "slots/loaders/SlotGameActionsHandler.h"
#include "slots/loaders/SlotLobbyExit.h"
#include "slots/machine/AbstractGameHeaderHandler.h"
#include "slots/machine/AbstractSlotGamePlayField.h"
#include "slots/machine/ConfigureSlotTheme.h"
#include "slots/machine/SlotGameState.h"
#include "slots/machine/SlotNeighbours.h"
#include "slots/machine/SlotPlayerInfo.h"
#include "slots/records/CasinoSlotRequest.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/tournament/SlotLeaderBoard.h"

namespace hv {

namespace {

constexpr const char* kNoBalanceKey = "SLOT_NO_BALANCE";
constexpr const char* kTemporaryIssueKey = "SLOT_TEMPORARY_ISSUE";
constexpr const char* kSpinFailedKey = "SLOT_SPIN_FAILED";
constexpr const char* kSpinUnreadKey = "SLOT_SPIN_UNREAD";
constexpr const char* kRouterCommands[] = {AlertButtonCommand::SPORTSLOBBY, AlertButtonCommand::LEAGUELOBBY};
constexpr int kHeaderNameLimit = 12;

/// An answer's balance, or the one shown when it carries none that may be held.
Decimal BalanceOr(const std::string& text, const Decimal& fallback, std::string_view listener) {
    return ServerAmount::Chips(text, listener).value_or(fallback);
}

} // namespace

void SlotGameEngineController::Describe(Class<SlotGameEngineController>& c) {
    c.Extends<AbstractGameController>();
    c.Field("GameControls", &SlotGameEngineController::GameControls);
    c.Field("GamePlayField", &SlotGameEngineController::GamePlayField);
    c.Field("mConfigSlot", &SlotGameEngineController::mConfigSlot);
    c.Field("GameHeaderHandler", &SlotGameEngineController::GameHeaderHandler);
    c.Field("mSlotLeaderBoard", &SlotGameEngineController::mSlotLeaderBoard);
    c.Field("slotGameActionsHandler", &SlotGameEngineController::slotGameActionsHandler);
    c.Field("lblBalance", &SlotGameEngineController::lblBalance);
    c.Field("lblGameName", &SlotGameEngineController::lblGameName);
    c.Method("OnClickLobby", &SlotGameEngineController::OnClickLobby);
}
HV_COMPONENT(SlotGameEngineController);

// ---- the header bar ------------------------------------------------------------------------------------------
// The header owns the balance on show: spins are checked against it (a bonus credited meanwhile counts), and the
// controller keeps no copy. Only without a header does the controller keep and show it itself.

AbstractGameHeaderHandler* SlotGameEngineController::Header() const {
    return GameHeaderHandler ? dynamic_cast<AbstractGameHeaderHandler*>(GameHeaderHandler.Get()) : nullptr;
}

Decimal SlotGameEngineController::ShownBalance() const {
    if (auto* header = Header()) return header->ChipsBalanceInLong();
    return mShownBalance;
}

void SlotGameEngineController::ShowBalance(const Decimal& balance) {
    if (auto* header = Header()) return header->ShowChips(balance, nullptr, nullptr);
    mShownBalance = balance;
    if (lblBalance) lblBalance->SetText(FormatGrouped(balance));
}

void SlotGameEngineController::FillHeader(const SlotGameResponse& game) {
    auto* header = Header();
    if (!header) return;
    header->SetUserName(GorvikUtils::WrapText(SlotPlayerInfo::Name(), kHeaderNameLimit));
    if (!SlotPlayerInfo::TierName().empty()) header->SetLoyaltyTier(ToUpper(SlotPlayerInfo::TierName()));
    if (!SlotPlayerInfo::TierImage().empty()) header->SetLevelVipImage(SlotPlayerInfo::TierImage());
}

// ---- loading -------------------------------------------------------------------------------------------------

void SlotGameEngineController::LoadGame(Value sceneData) {
    auto game = sceneData.As<SlotGameResponse>();
    if (!game) return;
    mGameId = game->gameId;
    mProvider = game->provider;
    mType = game->GameType;
    const auto& reels = game->reelInfo;
    mReelCount = reels ? reels->size() : 0;
    if (GameControls) {
        GameControls->SpinRequest(SpinRequestDelegate::Bind(this, &SlotGameEngineController::SpinRequested));
        GameControls->FillBetAmounts(game->coinListUi.value_or(std::vector<std::string>{}));
        GameControls->FillPaylines(game->payLineListUi.value_or(std::vector<std::string>{}));
        GameControls->SetPaylinesDelegate(ShowPaylineDelegate::Bind(this, &SlotGameEngineController::ShowPaylines));
    }
    if (GamePlayField) {
        GamePlayField->SetPlayfieldActionListener(Ref<Component>(this));
        GamePlayField->FillPlayField(game);
    }
    // Until the first answer, a failed spin stops the reels where they rest and keeps the loaded balance.
    sgSpinRes = std::make_shared<SlotGameSpinResponse>();
    sgSpinRes->reelSet = std::make_shared<ReelSet>();
    sgSpinRes->reelSet->reelInfo = game->reelInfo;
    sgSpinRes->chipBalance = game->chipBalance;
    ShowBalance(BalanceOr(game->chipBalance, ShownBalance(), "game load"));
    FillHeader(*game);
    if (lblGameName) lblGameName->SetText(game->gameName);
    if (mSlotLeaderBoard) mSlotLeaderBoard->SetGame(game);
    if (slotGameActionsHandler) slotGameActionsHandler->SetGameInfo(game->gameId, game->provider);
}

void SlotGameEngineController::ShowPaylines(int count) {
    if (GamePlayField && mPhase == SpinPhase::Idle) GamePlayField->ShowPaylines(count);
}

// ---- spinning ------------------------------------------------------------------------------------------------

void SlotGameEngineController::SpinRequested(bool isSpin, int count) {
    if (!GameControls || !GamePlayField) return;
    if (!isSpin) return StopPressed();
    Spin(count);
}

void SlotGameEngineController::Spin(int count) {
    if (!GameControls || !GamePlayField || mPhase != SpinPhase::Idle) return;
    // The header's balance is the one a spin is checked against; without a header the server alone decides.
    if (Header()) {
        const Decimal balance = ShownBalance();
        if (balance <= Decimal() || balance < GameControls->TotalBetAmt()) {
            SetAutoSpinCount(0);
            GameControls->EnableSlotControls(true); // a series may have kept them off between its spins
            SlotNeighbours::Get().ShowAlert(AlertDialogInfo::GetSimpleAlertDialog(Text(kNoBalanceKey)), {});
            return;
        }
    }
    SetAutoSpinCount(count == 1 ? 0 : count);
    mPhase = SpinPhase::Awaiting;
    mAskedBalance.reset();
    GameControls->EnableSlotControls(false);
    // In a series stop works from the start: before the answer it ends the series and lets this spin land.
    GameControls->EnableStopSpin(mAutoSpinCount > 0);
    GamePlayField->StartSpin();
    const bool bonus = mConfigSlot && mConfigSlot->isBonus;
    auto request = CasinoSlotRequest::CreateSlotSpinRequest(
        mGameId, GameControls->BetAmount(), GameControls->Payline(),
        HTTPResponseDelegate::Bind(this, &SlotGameEngineController::SpinResponseListener), bonus,
        bonus ? SlotGamePlayMode::None : mType);
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    if (!request->SendReq())
        FailSpin(SpinPhase::Failed, AlertDialogInfo::GetSimpleAlertDialog(Text(kSpinFailedKey)), false);
}

bool SlotGameEngineController::CanShow(const SlotGameSpinResponse& answer) const {
    const auto* reels = answer.Reels();
    if (!reels || reels->size() < mReelCount || !GamePlayField) return false;
    const auto& built = GamePlayField->Reels();
    for (size_t i = 0; i < mReelCount && i < built.size(); ++i) {
        const auto& result = (*reels)[i];
        if (!result || !built[i]) return false;
        if (result->middleIndex < 0 || result->middleIndex >= built[i]->StripLength()) return false;
    }
    return true;
}

void SlotGameEngineController::SpinResponseListener(const HTTPResponse& response) {
    if (mPhase != SpinPhase::Awaiting) return;
    if (response.responseStatus == ResponseStatus::Success) {
        auto answer = SlotGameSpinResponse::Parse(response.responseData);
        if (!answer || !CanShow(*answer)) {
            // The server answered, so it may well have played the spin: the bet is not given back on our word.
            LogWarning("Slots", "the spin answer cannot be shown; the reels stop where they were");
            AskBalance();
            return FailSpin(SpinPhase::Unread, AlertDialogInfo::GetSimpleAlertDialog(Text(kSpinUnreadKey)), false);
        }
        sgSpinRes = answer;
        mPhase = SpinPhase::Landing;
        mAnswerTime = Engine::Get().GetClock().RealSinceStart();
        GameControls->EnableStopSpin(true);
        GamePlayField->StopSpin(sgSpinRes, false);
        return;
    }
    const ResponseStatus status = response.responseStatus;
    LogInfo("Slots",
            "no response received from server (status {}), hence reels are stopped using previous spin response",
            static_cast<int>(status));
    // A lost session or a redirection was dealt with, alert and all, before the answer came here: the reels just
    // stop and the bet comes back, with nothing more to say.
    if (status == ResponseStatus::SessionError || status == ResponseStatus::RedirectionError)
        return FailSpin(SpinPhase::Failed, {}, false);
    // Unanswered, without an alert the navigator goes to the lobby at once; a refusal says why with the server's
    // words; anything else only that the spin failed.
    const bool unanswered = status == ResponseStatus::ServerError;
    const bool refused = status == ResponseStatus::Fail && response.alertinfo;
    auto alert =
        unanswered || refused ? response.alertinfo : AlertDialogInfo::GetSimpleAlertDialog(Text(kSpinFailedKey));
    FailSpin(SpinPhase::Failed, alert, unanswered);
}

void SlotGameEngineController::FailSpin(SpinPhase failure, const std::shared_ptr<AlertDialogInfo>& alert,
                                        bool toLobby) {
    mPhase = failure;
    SetAutoSpinCount(0);
    GameControls->EnableStopSpin(true);
    GamePlayField->StopSpin(sgSpinRes, false);
    if (!alert && !toLobby) return;
    // Unanswered: the navigator shows the alert and its buttons lead to the lobby (without one it goes there now).
    if (toLobby)
        return SlotNeighbours::Get().ReportLoadViewError(LoadViewError::Redirection_Alert, alert,
                                                         ApplicationConfig::Instance().LobbyScreen());
    SlotNeighbours::Get().ShowAlert(alert,
                                    AlertResponseDelegate::Bind(this, &SlotGameEngineController::AlertActionListener));
}

void SlotGameEngineController::SlotGameStateListener(const std::string& status) {
    LogInfo("Slots", "game state: {}", status);
    if (status == SlotGameState::SPIN_TRIGGERED) {
        mBalanceBeforeSpin = ShownBalance();
        sgSpinRes->totWinAmt = "0";
        sgSpinRes->paylines.reset();
        if (GameControls) {
            GameControls->WinAmount(0);
            ShowBalance(mBalanceBeforeSpin - GameControls->TotalBetAmt());
        }
        // Until the reels stop, a balance from anywhere else (a push, a reward) only goes to the user state: the
        // header must not show a win before the player sees it land.
        if (auto* header = Header()) header->LockUpdate(true);
        return;
    }
    if (status == SlotGameState::SPIN_STOPPED || status == SlotGameState::ANIMATION_TRIGGERED) return FinishSpin();
    if (status == SlotGameState::GAME_LOAD_FAIL || status == SlotGameState::SYMBOL_MISMATCHED) {
        SlotNeighbours::Get().ShowAlert(
            AlertDialogInfo::GetSimpleAlertDialog(Text(kTemporaryIssueKey)),
            AlertResponseDelegate::Bind(this, &SlotGameEngineController::AlertActionListener));
        if (status == SlotGameState::SYMBOL_MISMATCHED) FinishSpin();
    }
}

void SlotGameEngineController::FinishSpin() {
    if (mPhase == SpinPhase::Idle) return;
    if (auto* header = Header()) header->LockUpdate(false);
    if (mPhase == SpinPhase::Failed || mPhase == SpinPhase::Unread) {
        // Unread, the bet stays off until the server's balance comes; otherwise nothing was played.
        const Decimal bet = GameControls ? GameControls->TotalBetAmt() : Decimal();
        ShowBalance(
            mAskedBalance.value_or(mPhase == SpinPhase::Unread ? mBalanceBeforeSpin - bet : mBalanceBeforeSpin));
        if (GameControls) GameControls->WinAmount(0);
    } else {
        // An answer without a balance leaves the bet taken off: nothing is given back that the server did not say.
        Decimal balance = BalanceOr(sgSpinRes->chipBalance, ShownBalance(), "spin answer");
        ShowBalance(balance);
        UserProperty::TakeChipBalance(balance, mAnswerTime);
        if (GameControls) GameControls->WinAmount(BalanceOr(sgSpinRes->totWinAmt, Decimal(), "spin win"));
    }
    mPhase = SpinPhase::Idle;
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    SetAutoSpinCount(mAutoSpinCount - 1);
    if (!GameControls) return;
    if (mAutoSpinCount <= 0) return GameControls->EnableSlotControls(true);
    // Between the spins of a series the stop button stays, so that the series can be ended there too.
    GameControls->EnableStopSpin(true);
    Start(AutoSpinDelay(), "autoSpin");
}

void SlotGameEngineController::AskBalance() {
    // The answer may come after the machine has gone (its alert leads to the lobby): the balance is kept all the
    // same, and shown only while the machine is there.
    Ref<SlotGameEngineController> self(this);
    auto request = CasinoSlotRequest::CreateSlotGameReloadRequest(
        mGameId, mProvider, HTTPResponseDelegate::Function([self](const HTTPResponse& response) {
            if (response.responseStatus != ResponseStatus::Success) return;
            auto game = SlotGameResponse::Parse(response.responseData);
            auto balance = game ? ServerAmount::Chips(game->chipBalance, "balance after unread spin") : std::nullopt;
            if (!balance) return LogWarning("Slots", "the balance asked after an unread spin did not come");
            UserProperty::TakeChipBalance(*balance, Engine::Get().GetClock().RealSinceStart());
            if (self) self->TakeAskedBalance(*balance);
        }));
    if (!request->SendReq()) LogWarning("Slots", "the balance could not be asked after an unread spin");
}

void SlotGameEngineController::TakeAskedBalance(const Decimal& balance) {
    if (IsSpinning()) {
        mAskedBalance = balance; // shown when the reels are down
        return;
    }
    ShowBalance(balance);
}

Task SlotGameEngineController::AutoSpinDelay() {
    co_await Seconds(kAutoSpinDelaySeconds);
    if (mAutoSpinCount > 0) Spin(mAutoSpinCount);
}

void SlotGameEngineController::StopPressed() {
    // Stop ends an automatic series as well as the spin in progress: the player always has a way out of one.
    const bool series = mAutoSpinCount > 0;
    SetAutoSpinCount(0);
    if (mPhase == SpinPhase::Idle) {
        if (series) GameControls->EnableSlotControls(true);
        return;
    }
    if (IsAnswered()) GamePlayField->StopSpin(sgSpinRes, true);
}

void SlotGameEngineController::SetAutoSpinCount(int count) {
    mAutoSpinCount = std::max(0, count);
    if (GameControls) GameControls->AutoSpinsLeft(mAutoSpinCount);
}

void SlotGameEngineController::AlertActionListener(const std::shared_ptr<AlertDialogInfo>& info) {
    const std::string command = info ? info->command : std::string();
    for (const char* routed : kRouterCommands)
        if (command == routed) return SlotNeighbours::Get().RouteCommand(info);
    // The alert has been answered: redirect without showing it again.
    SlotNeighbours::Get().ReportLoadViewError(LoadViewError::Redirection, info, UserProperty::DEFAULT_VIEW());
}

void SlotGameEngineController::OnClickLobby() {
    // During a tournament the side panel asks first.
    if (mSlotLeaderBoard) return mSlotLeaderBoard->OnClickBack();
    SlotNeighbours::Get().LeaveToLobby();
}

void SlotGameEngineController::OnDestroyed() {
    ConfigureSlotTheme::Destroy(mConfigSlot);
    // Leaving in the middle of a spin must not leave the header holding its updates.
    if (IsSpinning()) {
        if (auto* header = Header()) header->LockUpdate(false);
        BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    }
}

} // namespace hv
