#pragma once
// The Sorrel edition's daily bonus: one pop-up that lists every part of today's bonus (the wheel's win, the login
// streak with its multiplier and its days, the VIP tier, the social sign-in, the cases, the VIP points, the totals
// and a description) and collects it with one request; the new chips and loyalty coins then fly to the header and
// the pop-up closes. After a fast-forwarded wheel it collects by itself a second after it opens.
//
// The day tiles come from the reply's own day list: today's day is current; before it every day is done; after it
// the last day, a day with a special offer and the others each have their kind. A failed collect leaves both buttons
// usable. A play-for-fun notice waiting to be shown takes the lobby over at the end, in place of LobbyReady.
//
// While the balances fly, a window over the header is cut into the dimmed backdrop, so that the header the chips
// and coins fly to shows undimmed; the backdrop is whole again when the flights end.
#include "bonus/daily/AbstractDailyBonus.h"
#include "engine/Task.h"
#include "net/HTTPResponse.h"
#include "ui/controls/layout/ImageBorder.h"

namespace hv {

class Animator;
class Button;
struct LoginDays;

class SorrelDailyBonusHandler final : public AbstractDailyBonus {
public:
    static constexpr double kAutoCollectWait = 1;
    static constexpr double kAutoCloseWait = 2;
    static void Describe(Class<SorrelDailyBonusHandler>& c);

    Ref<Button> collectButton;
    Ref<Button> closeButton;
    Ref<Object> collectButtonSheenAniGo;
    std::string chipBalance;
    std::string loyaltyBalance;
    Ref<Object> days_Container;
    bool isUseKfor_Thousand = false;
    Ref<Object> _chipIcon;
    Ref<Object> _chipIconLoyalty;
    Ref<Object> _coinIcon;
    Ref<Animator> _CollectAnimator;
    bool isAutoSpin = false;
    Ref<Animator> CollectSheenAnimator;
    float animationInterval = 3;
    bool playFlyAnimationParallel = false;
    Ref<Animator> chipStackAnimator;
    Ref<ImageBorder> imageBorder;      // the dimmed backdrop
    Ref<Object> sprtBg;                // the pop-up's background, whose size scales the window
    BorderRect defaultImageBorderSize; // the backdrop's window as the template sets it (x, y, height, width)
    int defaultScreenWidth = 1334, defaultScreenHeight = 750;
    int componentWidth = 0, componentHeight = 0; // the window's size

    void OnFirstFrame() override;
    /// Cuts the window over the header into the backdrop.
    void SetOnboardBackground();

    void FillDailyBonus(std::shared_ptr<DailyBonusInfo> dbInfo, bool isAutoSpin) override;
    void OnClickCollect();
    void OnClickFbConnect();
    void PopupTurnedOff() override { ClosePopUp(); }
    void ClosePopUp();
    void DeInit() override;

    /// The kind of each day of a streak's day list, in order.
    static std::vector<DailyBonusDayType> DayTypes(const std::vector<std::shared_ptr<LoginDays>>& days);

private:
    std::string Amount(double value) const;
    void SetButtonsUsable(bool usable);
    void OnCollectAnswer(const HTTPResponse& response);
    Task FillDays(std::shared_ptr<DailyBonusInfo> reply);
    Task FillLogin(std::shared_ptr<DailyBonusInfo> reply);
    Task FillWheelWin(std::shared_ptr<DailyBonusInfo> reply);
    Task FillVipTier(std::shared_ptr<DailyBonusInfo> reply);
    Task FillSocial(std::shared_ptr<DailyBonusInfo> reply);
    Task FillCasesAndPoints(std::shared_ptr<DailyBonusInfo> reply);
    Task AutoCollect();
    Task Flights();
};

} // namespace hv
