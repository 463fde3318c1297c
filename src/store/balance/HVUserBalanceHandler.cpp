/*
 * Drives a balance label: both SetValue overloads end in Show, which updates mShown and the label
 * together. A chip balance goes there through ShowChips, either at once or after waiting in
 * chipBalance until ZentAnimationComplete. mRoll holds the one running roll and is stopped before
 * a new target is set, so two rolls never write the label in turn.
 */
#include "store/balance/HVUserBalanceHandler.h"
#include "app/core/ServerAmount.h"
#include "app/nav/ZentSceneManager.h"
#include "base/NumberFormat.h"
#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "store/balance/BalanceInfo.h"
#include "ui/effects/ZtAnimationAsset.h"
#include <algorithm>

namespace hv {

void AbstractUserBalanceHandler::Describe(Class<AbstractUserBalanceHandler>& c) {}

void HVUserBalanceHandler::Describe(Class<HVUserBalanceHandler>& c) {
    c.Extends<AbstractUserBalanceHandler>();
    c.Field("_label", &HVUserBalanceHandler::_label);
    c.Field("_parent", &HVUserBalanceHandler::_parent);
    c.Field("_animationPrefab", &HVUserBalanceHandler::_animationPrefab);
    c.Field("_icon", &HVUserBalanceHandler::_icon);
    c.Field("isShowHeaderChip", &HVUserBalanceHandler::isShowHeaderChip);
    c.Field("delayForAnim", &HVUserBalanceHandler::delayForAnim);
}

void HVUserBalanceHandler::OnCreated() {
    if (!_label) _label = Owner()->Get<Label>();
}

void HVUserBalanceHandler::OnFirstFrame() { _animationAsset = Owner()->Get<ZtAnimationAsset>(); }

void HVUserBalanceHandler::PickFlight(const ZentAnimationProperties& hint) {
    if (!_animationAsset) return;
    // The choice sticks: a later hint that finds no entry flies the template picked last.
    if (const ZtAnimationAssetInfo* entry = _animationAsset->GetAnimationInfo(hint.AnimationKey, true))
        _animationPrefab = entry->AnimationReference;
}

bool HVUserBalanceHandler::Fly(const Ref<Object>& parent, const std::shared_ptr<ZentAnimationProperties>& hint) {
    // Written into the caller's shared hint before the checks below, so the end point is set even
    // when no flight starts.
    if (_icon) hint->EndPosition = _icon->CanvasCenter();
    if (_animationPrefab.empty() || !parent) return false;
    Ref<Object> flight = Engine::Get().GetAssets().Instantiate(_animationPrefab, parent);
    auto animation = flight->GetInChildren<ZentAbstractAnimation>(true);
    if (!animation) {
        // Nothing would ever say it landed: no flight rather than a balance that never shows.
        Destroy(flight);
        return false;
    }
    // This component is handed over as the one to tell about the landing; ZentAnimationComplete
    // then shows the waiting balance and the icon.
    animation->StartAnimation(Ref<Component>(this), Args{Value(hint)});
    if (_icon && !isShowHeaderChip) _icon->SetActive(false);
    return true;
}

void HVUserBalanceHandler::SetValue(const std::string& val, const std::shared_ptr<ZentAnimationProperties>& hint,
                                    const std::shared_ptr<AnimateBalance>& animateInfo) {
    if (hint) {
        PickFlight(*hint);
        if (Fly(_parent ? _parent : ZentSceneManager::LocalPopupCanvas(), hint)) {
            chipBalance = val; // the figure changes when the chips land; a newer balance replaces this one
            return;
        }
    }
    // Shown now: a flight still under way must not bring back an older balance when it lands.
    chipBalance.clear();
    ShowChips(val, animateInfo);
}

void HVUserBalanceHandler::SetValue(double val, const std::shared_ptr<ZentAnimationProperties>& hint) {
    // An amount that Coins rejects leaves the figure and a running roll alone, yet the flight
    // below may still start.
    if (auto coins = ServerAmount::Coins(val, "balance label")) {
        StopTask(mRoll);
        mTarget = Decimal::FromDouble(*coins).Truncate();
        Show(mTarget);
    }
    if (!hint) return;
    PickFlight(*hint);
    Fly(_parent, hint); // coins fly only where the template says
}

void HVUserBalanceHandler::ZentAnimationComplete() {
    // An empty chipBalance means no figure is waiting, so the landing only brings the icon back.
    if (!chipBalance.empty()) {
        auto roll = std::make_shared<AnimateBalance>();
        roll->PlayAnimation = true;
        // ShowChips takes chipBalance by reference, so the clearing has to come after the call.
        ShowChips(chipBalance, roll);
        chipBalance.clear();
    }
    if (_icon) _icon->SetActive(true);
}

void HVUserBalanceHandler::ShowChips(const std::string& val, const std::shared_ptr<AnimateBalance>& animateInfo) {
    auto parsed = ServerAmount::Chips(val, "balance label");
    if (!parsed) return; // the label keeps what it shows
    // Stopped only once the text has parsed: after an unreadable balance, a running roll still
    // finishes on its old target.
    StopTask(mRoll);
    mTarget = parsed->Truncate();
    // Compares with the figure on the label, not the old target, because the roll starts from
    // there.
    if (animateInfo && animateInfo->PlayAnimation && mShown != mTarget) {
        mRoll = Start(Roll(mShown, mTarget), "BalanceRoll");
        return;
    }
    Show(mTarget);
}

void HVUserBalanceHandler::Show(const Decimal& value) {
    mShown = value;
    if (_label) _label->SetText(FormatGrouped(value));
}

// Both ends are taken by value: they must outlive the suspensions, and Show overwrites mShown on
// every frame.
Task HVUserBalanceHandler::Roll(Decimal from, Decimal to) {
    const Decimal span = to - from;
    double elapsed = 0;
    while (elapsed < kRollSeconds) {
        co_await NextFrame();
        elapsed += Clock::kFrameSeconds;
        // Capped at 1 because the last frame can step past kRollSeconds.
        const double t = std::min(1.0, elapsed / kRollSeconds);
        // Fast at first, then slowing. From 1000 to 2000, halfway in time (0.6 s) t is 0.5, eased
        // is 1 - 0.125 = 0.875 and the label shows 1875. A falling balance has a negative span and
        // works the same way.
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        Show((from + span * Decimal::FromDouble(eased)).Truncate());
    }
    Show(to);
}

HV_COMPONENT(AbstractUserBalanceHandler);
HV_COMPONENT(HVUserBalanceHandler);

} // namespace hv
