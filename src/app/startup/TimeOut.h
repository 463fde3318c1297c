#pragma once
// A one-shot deadline on the device's wall clock, polled by tasks and per-frame steps. Zero or negative seconds are
// past at once; moving the clock forward past the deadline makes it past at once too.
#include <chrono>

namespace hv {

class TimeOut {
public:
    explicit TimeOut(float WaitTime);
    bool mIsTimeExceeded() const;

private:
    std::chrono::system_clock::time_point mWaitTime;
};

} // namespace hv
