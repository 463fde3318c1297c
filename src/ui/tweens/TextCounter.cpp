/*
 * Starts a task that shows `ScoreVal` + 1 and then adds 2 to it, once a frame; with 1 and 100 the
 * last pass has 99, shows 100 and leaves 101, which ends the loop.
 */
#include "ui/tweens/TextCounter.h"
#include "engine/widgets/Label.h"

namespace hv {

void TextCounter::Describe(Class<TextCounter>& c) {
    c.Field("score", &TextCounter::Score);
    c.Field("scoreVal", &TextCounter::ScoreVal);
    c.Field("userScore", &TextCounter::UserScore);
    c.Method("tweenpositionFinished", &TextCounter::tweenpositionFinished);
}
HV_COMPONENT(TextCounter);
HV_COMPONENT(TextCounter1);

void TextCounter::tweenpositionFinished() { Start(Count(), "count"); }

Task TextCounter::Count() {
    while (ScoreVal <= UserScore) {
        if (Score) Score->SetText(std::to_string(ScoreVal + 1));
        ScoreVal += 2;
        co_await NextFrame();
    }
}

} // namespace hv
