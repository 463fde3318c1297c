#pragma once
// What the two tournament panels of a slot screen share: the game they follow, the last tournament record, asking
// the server for the tournament's start details and asking again after a while, the rules and the leave pop-ups,
// the money line in a ranking and their place on the message bus.
//
// A retry waits for its deadline, checked once a frame; a new retry, or a cancel, replaces the one pending.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "net/HTTPResponse.h"
#include "slots/records/SlotGamePlayMode.h"
#include "slots/tournament/TournamentData.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;
class Label;
class ListViewManager;
struct LeaderBoardData;
struct SlotGameResponse;

class SlotTournamentPanel : public Component, public IBroadcastListner {
public:
    // Reading, for tests.
    const std::shared_ptr<TournamentData>& Tournament() const { return mTournamentData; }
    SlotGamePlayMode GameType() const { return mGameType; }
    bool IsRetryPending() const { return mTournamentDataPingTime.has_value(); }

    /// The ranking with the money-line row put in at the payload's index, the rows above it marked as paid;
    /// nothing when the index lies outside the rows (before the first or more than one past the last).
    static ListItemsPtr WithMoneyLine(const LeaderBoardData& data);

protected:
    /// Shows a ranking: its name and prize pool (the currency sign first when asked) in the labels, and its rows,
    /// the money line in place, refilling `list` where it stands under `parent`; `shown` keeps the rows on show.
    /// No rows empty the list; a money line that cannot be placed leaves it as it was.
    static void ShowRanking(const LeaderBoardData& data, const Ref<Label>& name, const Ref<Label>& pool,
                            bool currencySign, const Ref<Object>& parent, const Ref<ListViewManager>& list,
                            ListItemsPtr& shown);
    static void Show(const Ref<Object>& object, bool shown);
    static void Write(const Ref<Label>& label, const std::string& text);
    static void EmptyList(const Ref<ListViewManager>& list);

    /// Keeps the game and the mode it was loaded in.
    void KeepGame(const SlotGameResponse& game);
    void Listen(const std::vector<BroadcastKeys>& keys);
    void StopListening(const std::vector<BroadcastKeys>& keys);
    void ShowVipFrame(const Ref<Object>& frame) const;

    /// Shows the spinner and asks for the start details of the kept game in the kept mode; the answer goes to
    /// OnStartDetails.
    void SendStartDetailsRequest(const Ref<Object>& spinner);
    virtual void OnStartDetails(const HTTPResponse& response) = 0;
    /// What a retry does when it is due.
    virtual void RequestStartDetails() = 0;
    void StartRetry(double seconds);
    void CancelRetry();

    /// Opens the rules pop-up, filled with the held tournament when there is one.
    void ShowRules(const std::string& popupTemplate);
    /// Straight to the lobby unless a tournament runs in tournament play; then the leave pop-up asks first, told
    /// the time left on the countdown and the tournament's name.
    void LeaveOrAsk(const Ref<CountDownTimer>& countdown, const std::string& tournamentName);

    std::string mGameId;
    std::string mProvider;
    SlotGamePlayMode mGameType = SlotGamePlayMode::None;
    std::shared_ptr<TournamentData> mTournamentData;

private:
    Task Retry();
    std::optional<double> mTournamentDataPingTime; // engine time at which the start details are asked again
    TaskHandle mRetryTask;
};

} // namespace hv
