#pragma once
// The controller of a native reel machine. It takes the game-load answer, wires the control bar and the play field
// to each other and to itself, and runs the spin: check the balance, start the reels, send the spin, have the reels
// stop where the server says, then show the answer's balance and win and schedule the next automatic spin. The
// server decides every outcome; the controller never computes a win.
//
// The balance on show: the total bet comes off when the reels start, and the answer's balance (win included) is
// shown only when the reels have stopped; `SpinStart` and `SpinStop` (without data) bracket every spin, exactly one
// `SpinStop` each. A spin that fails (refused, unanswered, unreadable, or naming stops the reels cannot show) stops
// the reels on the previous positions, puts back the balance from before the spin, ends automatic spins and shows
// the alert.
//
// Automatic spins: a series runs until its count is spent, a spin fails or the player presses stop, which ends the
// series wherever it is (during a spin, before its answer, or in the pause between two spins).
#include "base/Decimal.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "slots/machine/AbstractGameController.h"
#include "slots/machine/IPlayFieldActionsListener.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

class AbstractGameHeaderHandler;
class AbstractSlotGameControls;
class SlotGameActionsHandler;
class SlotLeaderBoard;
class AbstractSlotGamePlayField;
class ConfigureSlotTheme;
class Label;

/// Where the machine stands in a spin. Only `Idle` lets a new spin start.
enum class SpinPhase {
    Idle,     // no spin: the controls are the player's
    Awaiting, // the reels turn and the answer is awaited
    Landing,  // the answer is in and the reels stop where it says
    Failed,   // nothing was played: the reels stop where they were and the bet comes back
    Unread,   // the answer could not be read: the bet stays off until the server's balance comes
};

class SlotGameEngineController final : public AbstractGameController, public IPlayFieldActionsListener {
public:
    static void Describe(Class<SlotGameEngineController>& c);
    static constexpr double kAutoSpinDelaySeconds = 1.0;
    static constexpr size_t kUserNameLength = 12;

    void LoadGame(Value sceneData) override;
    void GameEvents(Value) override {}
    void PauseGame() override {}
    void ResumeGame() override {}
    void DeInit() override {}

    /// Starts a spin; a count above one starts an automatic series of that many.
    void Spin(int count);
    void SpinResponseListener(const HTTPResponse& response);
    void SlotGameStateListener(const std::string& status) override;
    void AlertActionListener(const std::shared_ptr<AlertDialogInfo>& info);
    /// The header's way back to the lobby.
    void OnClickLobby();

    void OnDestroyed() override;

    // Reading, for tests and the scene.
    const std::shared_ptr<SlotGameSpinResponse>& LastAnswer() const { return sgSpinRes; }
    int AutoSpinCount() const { return mAutoSpinCount; }
    SpinPhase Phase() const { return mPhase; }
    bool IsSpinning() const { return mPhase != SpinPhase::Idle; }
    /// The running spin's answer is in (the stop button works from then on).
    bool IsAnswered() const { return mPhase != SpinPhase::Awaiting; }
    /// The balance the header shows.
    Decimal ShownBalance() const;

    Ref<AbstractSlotGameControls> GameControls;
    Ref<AbstractSlotGamePlayField> GamePlayField;
    Ref<ConfigureSlotTheme> mConfigSlot;
    /// The header bar (a component that is an AbstractGameHeaderHandler); may be absent.
    Ref<Component> GameHeaderHandler;
    Ref<SlotLeaderBoard> mSlotLeaderBoard;
    Ref<SlotGameActionsHandler> slotGameActionsHandler;
    // Without a header the controller shows the balance in its own label.
    Ref<Label> lblBalance;
    Ref<Label> lblGameName;

private:
    void ShowBalance(const Decimal& balance);
    AbstractGameHeaderHandler* Header() const;
    void FillHeader(const SlotGameResponse& game);
    /// Ends the running spin as `Failed` or `Unread`.
    void FailSpin(SpinPhase failure, const std::shared_ptr<AlertDialogInfo>& alert, bool toLobby);
    void ShowPaylines(int count);
    bool CanShow(const SlotGameSpinResponse& answer) const;
    void FinishSpin();
    Task AutoSpinDelay();
    /// After an answer that could not be read, the server may well have taken the bet: asks the game's load again
    /// for the balance it holds now, shows it once the reels are down and keeps it for the lobby.
    void AskBalance();
    void TakeAskedBalance(const Decimal& balance);
    /// The control bar's spin button: spin, or stop.
    void SpinRequested(bool isSpin, int count);
    void StopPressed();
    /// The automatic spins still to go, this one included; the control bar shows them.
    void SetAutoSpinCount(int count);

    int mAutoSpinCount = 0;
    std::string mGameId;
    SlotGamePlayMode mType = SlotGamePlayMode::None;
    std::shared_ptr<SlotGameSpinResponse> sgSpinRes;
    Decimal mShownBalance; // only without a header
    Decimal mBalanceBeforeSpin;
    SpinPhase mPhase = SpinPhase::Idle;
    double mAnswerTime = 0; // when the spin's answer arrived (real seconds since start)
    size_t mReelCount = 0;
    std::string mProvider;
    std::optional<Decimal> mAskedBalance; // the server's balance, come while the reels were still stopping
};

} // namespace hv
