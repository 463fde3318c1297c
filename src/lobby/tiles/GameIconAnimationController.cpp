/*
 * Runs a repeating glow on tiles in sight and a short burst on a tap. On its first frame a tile
 * finds the clipping areas and scroll views above it, and from then on each finished drag starts
 * or stops its cycle. The cycles share CurrentAnimationCount, so a tile that takes a place must
 * give it back on every way out: at the end of the glow, in StopGlow or in OnDestroyed.
 */
#include "lobby/tiles/GameIconAnimationController.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/widgets/ScrollView.h"
#include <algorithm>

namespace hv {

int GameIconAnimationController::CurrentAnimationCount = 0;

void GameIconAnimationController::Describe(Class<GameIconAnimationController>& c) {
    c.Field("_MaxAnimation", &GameIconAnimationController::_MaxAnimation);
    c.Field("_Emission", &GameIconAnimationController::_Emission);
    c.Field("_EmissionDuration", &GameIconAnimationController::_EmissionDuration);
    c.Field("_Blast", &GameIconAnimationController::_Blast);
    c.Field("_BlastDuration", &GameIconAnimationController::_BlastDuration);
    c.Method("OnClickButton", &GameIconAnimationController::OnClickButton);
}

void GameIconAnimationController::OnFirstFrame() {
    // Seeded by instance, so that tiles created together do not all wait the same time and glow in
    // step.
    mRandom.seed(static_cast<unsigned>(Obj().InstanceId()));
    // Walks up to the root, because lists can be nested: a tile must lie inside every clipping
    // area, and a drag of any list around it can move it.
    for (Object* o = Obj().Parent().Get(); o; o = o->Parent().Get()) {
        if (o->Get<Clip>()) mPanels.emplace_back(o);
        if (auto scroll = o->Get<ScrollView>()) {
            scroll->onDragFinished.Add(Callback<>::Bind(this, &GameIconAnimationController::OnDragFinished));
            mScrollViews.push_back(scroll);
        }
    }
    if (_Emission) _Emission->SetActive(false);
    if (_Blast) _Blast->SetActive(false);
    // Tiles are placed by the layout at the end of their first frame; only then can they tell whether they show.
    Start(FirstLook(), "look");
}

Task GameIconAnimationController::FirstLook() {
    co_await EndOfFrame();
    OnDragFinished();
}

void GameIconAnimationController::OnDestroyed() {
    // A tile destroyed while glowing never reaches the end of GlowCycle, so its place is freed
    // here; otherwise the shared count would stay too high for all tiles.
    if (IsEmissionStarted) PopAnimation();
    IsEmissionStarted = false;
}

void GameIconAnimationController::PushAnimation() {
    // The count stays between 0 and _MaxAnimation: with a limit of 2, a push at 2 leaves 2, and a
    // pop at 0 leaves 0.
    CurrentAnimationCount = std::min(CurrentAnimationCount + 1, _MaxAnimation);
}

void GameIconAnimationController::PopAnimation() { CurrentAnimationCount = std::max(CurrentAnimationCount - 1, 0); }

float GameIconAnimationController::GetAnimationDelay() {
    return std::uniform_real_distribution<float>(1.f, 9.f)(mRandom);
}

bool GameIconAnimationController::GetIsVisible() const {
    if (mPanels.empty()) return false;
    // Only the centre counts, so a tile cut by the edge may still glow. With an area from 0 to
    // 300, a centre at 290 is in sight and one at 310 is not.
    const Vec2 centre = Obj().CanvasCenter();
    for (const auto& panel : mPanels) {
        if (!panel) return false;
        Vec2 corners[4];
        panel->CanvasCorners(corners);
        float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
        for (const Vec2& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        if (right <= left || top <= bottom) return false; // not laid out yet
        if (centre.x < left || centre.x > right || centre.y < bottom || centre.y > top) return false;
    }
    return true;
}

void GameIconAnimationController::OnDragFinished() {
    if (mPanels.empty()) return;
    if (GetIsVisible()) {
        StartCycle();
        return;
    }
    StopGlow();
}

void GameIconAnimationController::StopGlow() {
    // A stopped task does not run its last lines, so the running flag, the place and the glow
    // object are put back here by hand.
    StopTasks("glow");
    mCycleRunning = false;
    // A cycle stopped during its wait has not taken a place yet, so there is none to return.
    if (IsEmissionStarted) {
        IsEmissionStarted = false;
        PopAnimation();
    }
    if (_Emission) _Emission->SetActive(false);
}

void GameIconAnimationController::StartCycle() {
    // One cycle a tile: a second one would let the same tile take two of the few places.
    if (mCycleRunning || !_Emission || !GetIsVisible()) return;
    mCycleRunning = true;
    Start(GlowCycle(GetAnimationDelay()), "glow");
}

Task GameIconAnimationController::GlowCycle(float delay) {
    co_await Seconds(delay);
    // Asked again after the wait, since the places and the tile's position may have changed. With
    // 2 of 2 places taken the tile skips this turn and draws a new wait.
    if (!IsAnimating() && _Emission && GetIsVisible()) {
        PushAnimation();
        IsEmissionStarted = true;
        _Emission->SetActive(true);
        co_await Seconds(_EmissionDuration);
        if (_Emission) _Emission->SetActive(false);
        PopAnimation();
        IsEmissionStarted = false;
    }
    // Must be cleared before StartCycle, which refuses while a cycle runs. Out of sight the chain
    // ends here, until a finished drag starts it again.
    mCycleRunning = false;
    StartCycle();
}

void GameIconAnimationController::OnClickButton() {
    if (!_Blast) return;
    _Blast->SetActive(false);
    // The old timer must go, or it would hide the new burst too early: with a duration of 1 second
    // and a second tap after 0.6, the new burst would vanish about 0.4 seconds after that tap.
    StopTasks("burst");
    Start(Burst(), "burst");
}

Task GameIconAnimationController::Burst() {
    // The object stays hidden for a frame, so a repeated tap switches it off and on again visibly.
    co_await NextFrame();
    if (!_Blast) co_return;
    _Blast->SetActive(true);
    co_await Seconds(_BlastDuration);
    if (_Blast) _Blast->SetActive(false);
}

HV_COMPONENT(GameIconAnimationController);

} // namespace hv
