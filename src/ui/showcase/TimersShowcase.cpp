/*
 * Sets each countdown going on the first frame and keeps the short one in a loop: its expiry calls
 * OnTickingExpired, RestartLater waits, and StartTicking sets it again with the same callback.
 */
#include "ui/showcase/TimersShowcase.h"
#include "app/core/GorvikUtils.h"
#include "ui/timers/CountDownTimerV2.h"
#include <cmath>

namespace hv {

void TimersShowcase::Describe(Class<TimersShowcase>& c) {
    c.Field("multi", &TimersShowcase::multi);
    c.Field("multiSeconds", &TimersShowcase::multiSeconds);
    c.Field("ticking", &TimersShowcase::ticking);
    c.Field("tickingSeconds", &TimersShowcase::tickingSeconds);
    c.Field("restartAfter", &TimersShowcase::restartAfter);
    c.Field("stopped", &TimersShowcase::stopped);
    c.Field("date", &TimersShowcase::date);
    c.Field("dateInSeconds", &TimersShowcase::dateInSeconds);
}
HV_COMPONENT(TimersShowcase);

void TimersShowcase::OnFirstFrame() {
    if (multi) multi->SetTimer(multiSeconds, {}, true);
    StartTicking();
    if (stopped) {
        stopped->SetTimer(multiSeconds, {}, true);
        stopped->StopCountDown(true);
    }
    if (date) {
        // A point in time in milliseconds, unlike the durations above: by default now plus 277,200
        // s, which is 277,200,000 ms.
        int64_t at = GorvikUtils::GetCurrentTimeInMilliseconds() + std::llround(dateInSeconds * 1000);
        date->SetTimer(at, {}, false);
    }
}

void TimersShowcase::StartTicking() {
    auto timer = ticking ? ticking->GetInChildren<CountDownTimer>() : nullptr;
    if (timer) timer->SetTimer(tickingSeconds, Callback<>::Bind(this, &TimersShowcase::OnTickingExpired), true);
}

// The restart runs as a task of this component, so the timer is not set again from inside the
// callback of the countdown that is just ending.
void TimersShowcase::OnTickingExpired() { Start(RestartLater(), "restart"); }

Task TimersShowcase::RestartLater() {
    co_await Seconds(restartAfter);
    StartTicking();
}

} // namespace hv
