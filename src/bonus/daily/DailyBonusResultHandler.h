#pragma once
// The daily bonus's result pop-up: what today's bonus pays (the wheel's win, the totals, the login streak with its
// track of days, the VIP tier and the loyalty card's coins) and one collect. The collect button waits while the
// request is out and works again after a failure, so that a failed collect never leaves the player without a way on;
// a paid collect flies the chips and then the coins to the header, and the pop-up closes and hands the lobby back
// with LobbyReady (unless a loyalty-card prompt is waiting).
//
// The track has a tile for each day from the streak's first to its last, by kind: days before today are done, a day
// with a special offer is special, then today, the last day, and the days to come. A longer track than its holders
// shows the days it has room for.
#include "app/core/BroadcastKeys.h"
#include "bonus/daily/AbstractDailyBonus.h"
#include "engine/Task.h"
#include "net/HTTPResponse.h"

namespace hv {

class Button;
struct LoginBonus;

class DailyBonusResultHandler : public AbstractDailyBonus {
public:
    static constexpr double kFillWait = 0.01;
    static void Describe(Class<DailyBonusResultHandler>& c);

    std::vector<Ref<Object>> tileHolders; // one a day of the track, first day first
    PopupTemplate learnMorePrefab;        // the loyalty card's learn-more pop-up
    Ref<Object> overlayTouchControlPanel;
    Ref<Button> collectButton;
    Ref<Object> _chipIcon; // where the chips fly from
    Ref<Object> _coinIcon; // where the loyalty coins fly from
    float flightSeconds = 2;
    std::shared_ptr<DailyBonusInfo> dbInfObj;
    int currentDay = 0;
    std::vector<int> specialDay;
    int startDay = 0;
    int maxDay = 0;
    std::string chipBalance;
    std::string loyaltyBalance;
    bool isChipBalanceReceived = false;

    void FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool isAutoSpin) override;
    void OnClickCollect();
    void ShowLearnMorePopup();
    void CollectDailyBonus();
    void DeInit() override;

protected:
    /// The login part's labels: today's day, on both day labels, and what it pays.
    virtual void FillLoginLabels(const LoginBonus& login);
    /// Fills a day tile just made with its day's number.
    virtual void FillTile(const Ref<Object>& tile, int day);

private:
    void OnCollectAnswer(const HTTPResponse& response);
    Task FillLogin();
    Task FillVipTier();
    Task FillLoyaltyCard();
    Task FillTrack();
    Task Announce();
};

} // namespace hv
