/*
 * Poll first calls Level, which empties the inner socket into mHeld and uses a ping of its own to
 * learn that what the back end sent before the pong has arrived. Each event gets a drawn frame and
 * is handed over once that frame is reached. The state kept here follows the events handed over,
 * so mOpen turns true later than the inner socket opens.
 */
#include "devtools/drive/SteadySocket.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include <chrono>
#include <thread>

namespace hv {

namespace {
uint64_t CurrentFrame() { return Engine::Get().GetClock().Frame(); }
constexpr auto kPollPause = std::chrono::microseconds(100);
} // namespace

SteadySocket::SteadySocket(std::unique_ptr<ISocket> inner, uint32_t seed) : mInner(std::move(inner)), mRandom(seed) {}

void SteadySocket::Connect(const std::string& host, int port) {
    mHeld.clear();
    mOpen = false;
    mActive = true;
    mInner->Connect(host, port);
}

bool SteadySocket::Send(std::string_view text) { return mActive && mInner->Send(text); }

void SteadySocket::Close() {
    mHeld.clear();
    mActive = mOpen = false;
    mInner->Close();
}

bool SteadySocket::IsOwnPong(const SocketEvent& event, const std::string& id) {
    // The plain text search spares parsing every frame; the id is then compared exactly, so the
    // pong of another ping does not count.
    if (event.type != SocketEvent::Type::Frame || event.text.find(kPingPrefix) == std::string::npos) return false;
    Json message = Json::Parse(event.text);
    return message.IsObject() && message["type"].Text() == "pong" && message["id"].Text() == id;
}

void SteadySocket::Hold(SocketEvent event, uint64_t frame) {
    // Due frames never go down, which keeps the order of arrival and lets Poll look at the front
    // alone. After an event due at 120, one that draws 110 is also due at 120.
    mLastDue = std::max(mLastDue, frame + std::uniform_int_distribution<uint64_t>(1, kMaxDelayFrames)(mRandom));
    mHeld.push_back({mLastDue, std::move(event)});
}

void SteadySocket::Level() {
    const uint64_t frame = CurrentFrame();
    // One deadline covers both waits below, for the connection and for the pong.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
    std::vector<SocketEvent> events;
    auto take = [&](const std::string& pong) {
        bool ponged = false;
        events.clear();
        mInner->Poll(events);
        for (auto& event : events) {
            // With an empty id nothing is taken as a pong and all events are held.
            if (!pong.empty() && IsOwnPong(event, pong))
                ponged = true;
            else
                Hold(std::move(event), frame);
        }
        return ponged;
    };
    take({});
    // A connection being made: wait until it is up or has failed.
    while (mInner->IsActive() && !mInner->IsOpen() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollPause);
        take({});
    }
    // Without an open connection there is nothing to ping; the events that told of its end are
    // already held.
    if (!mInner->IsOpen()) return;
    const std::string id = kPingPrefix + std::to_string(++mPings);
    Json ping = Json::MakeObject();
    ping.SetText("type", "ping").SetText("id", id);
    if (!mInner->Send(ping.Dump())) return;
    // Taking comes before the pause, so a pong already there costs no sleep.
    while (!take(id) && mInner->IsOpen() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPollPause);
}

void SteadySocket::Poll(std::vector<SocketEvent>& out) {
    if (!mActive) return;
    Level();
    const uint64_t frame = CurrentFrame();
    while (mActive && !mHeld.empty() && mHeld.front().dueFrame <= frame) {
        // Moved out before the queue is changed, so an ending event still reaches `out` although
        // the clear below drops everything behind it.
        SocketEvent event = std::move(mHeld.front().event);
        mHeld.pop_front();
        if (event.type == SocketEvent::Type::Connected) mOpen = true;
        if (event.type == SocketEvent::Type::Closed || event.type == SocketEvent::Type::Error) {
            mActive = mOpen = false;
            mHeld.clear();
        }
        out.push_back(std::move(event));
    }
}

} // namespace hv
