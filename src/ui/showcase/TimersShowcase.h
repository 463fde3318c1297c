#pragma once
// Drives the countdowns' gallery page: a multi-label countdown to a tournament's end, a short countdown that ticks
// through its last seconds and starts again after it runs out, a stopped one that shows its zeros, and a date.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class CountDownTimer;
class CountDownTimerV2;

class TimersShowcase : public Component {
public:
    static void Describe(Class<TimersShowcase>& c);
    Ref<CountDownTimerV2> multi;
    double multiSeconds = 26 * 3600 + 3 * 60 + 4;
    Ref<Object> ticking; // a countdown on it or below it
    double tickingSeconds = 11;
    double restartAfter = 2;
    Ref<CountDownTimerV2> stopped;
    Ref<CountDownTimerV2> date;
    double dateInSeconds = 3 * 86400 + 5 * 3600;

    void OnFirstFrame() override;

private:
    void StartTicking();
    void OnTickingExpired();
    Task RestartLater();
};

} // namespace hv
