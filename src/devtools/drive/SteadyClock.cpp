/*
 * Follow turns the running client's frame into the run's time, rounds it down to a whole step and
 * posts that to the back end, blocking until the answer or the deadline. Started has to come
 * between two clients, before the new one's first Follow, or the frames of the two are not added
 * up.
 */
#include "devtools/drive/SteadyClock.h"

#include "base/Json.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

namespace hv {

SteadyClock::SteadyClock(std::string server) : mServer(std::move(server)) {}

void SteadyClock::Started() {
    // Clients that ended at frames 600 and 300 leave 900 here.
    mFramesBefore += mLastFrame;
    mLastFrame = 0;
}

int64_t SteadyClock::RunMs(uint64_t frame) const {
    return std::llround(static_cast<double>(mFramesBefore + frame) * Clock::kFrameSeconds * 1000);
}

void SteadyClock::Follow(IHttp& http, uint64_t frame) {
    mLastFrame = std::max(mLastFrame, frame);
    if (!mFollowing || mServer.empty()) return;
    const auto step = std::llround(kStepSeconds * 1000);
    // Whole-number division rounds down: 2730 ms gives 2000. A jump from 1000 to 3400 sends just
    // one move, to 3000.
    const int64_t due = RunMs(frame) / step * step;
    if (due <= mSentMs) return;
    mSentMs = due;
    HttpRequest request;
    request.method = "POST";
    request.url = mServer + kRoute;
    request.body = Json::MakeObject().SetText("ms", std::to_string(due)).Dump();
    request.headers.Add("Content-Type", "application/json");
    // Shared with the completion, which may still run after the deadline has ended this call.
    auto answer = std::make_shared<std::optional<HttpAnswer>>();
    http.Start(std::move(request), [answer](const HttpAnswer& a) { *answer = a; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    http.Poll();
    while (!*answer && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        http.Poll();
    }
    const std::optional<HttpAnswer>& got = *answer;
    if (got.has_value() && got->Succeeded()) return;
    // A missing answer ends the following for good, just as a refusal does.
    mFollowing = false;
    LogWarning("drive", "the back end's clock stays its own: {}",
               got.has_value() ? got->body + got->errorText : std::string("no answer to the move"));
}

} // namespace hv
