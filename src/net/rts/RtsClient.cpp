/*
 * Turns socket events into queued client events, and requests into JSON messages. Update polls the
 * socket and passes each frame to OnFrame, which picks an answer handler by the message's type;
 * the handlers change the connection and login state at once but merely queue what listeners are
 * to hear. ProcessEvents later empties that queue through Deliver. A lost connection is the
 * exception: its state change waits for delivery. Login and Logout set pending flags, by which the
 * answer handlers tell an expected answer from an unasked one.
 */
#include "net/rts/RtsClient.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <stdexcept>

namespace hv {

namespace {

constexpr const char* kTrue = "true";

Json Message(std::string_view type) {
    Json message = Json::MakeObject();
    message.SetText("type", type);
    return message;
}

Json Arguments() { return Json::MakeObject(); }

double RealNow() { return Engine::Exists() ? Engine::Get().GetClock().RealSinceStart() : 0.0; }

} // namespace

RtsClient::SocketFactory& RtsClient::MakeSocket() {
    static SocketFactory factory;
    return factory;
}

// An unset factory yields a null socket, which the other constructor turns into an exception.
RtsClient::RtsClient() : RtsClient(MakeSocket() ? MakeSocket()() : nullptr) {}

RtsClient::RtsClient(std::unique_ptr<ISocket> socket) : mSocket(std::move(socket)) {
    if (!mSocket) throw std::runtime_error("No socket transport for the real-time client");
}

void RtsClient::AddEventListener(EventName name, Listener listener) {
    mListenersRemoved = false;
    mListeners[name].push_back(std::move(listener));
}

void RtsClient::RemoveAllEventListeners() {
    mListeners.clear();
    mListenersRemoved = true;
}

void RtsClient::Connect(const std::string& host, int port) {
    mHost = host;
    mPort = port;
    mConnected = false;
    mLoginPending = mLogoutPending = false;
    mZone.clear();
    mSocket->Connect(host, port);
}

void RtsClient::Disconnect() {
    mSocket->Close();
    mConnected = false;
    mLoginPending = mLogoutPending = false;
    mZone.clear();
    // Dropping undelivered events is what makes this silent: even a loss that is already queued is
    // forgotten.
    mQueue.clear();
}

void RtsClient::Login(const std::string& user, const std::string& password, const std::string& zone,
                      const Json& params) {
    Json message = Message("login");
    message.SetText("user", user).SetText("password", password).SetText("zone", zone);
    message.Set("params", params.IsObject() ? params : Json::MakeObject());
    mPendingZone = zone;
    // Pending only if the socket took the message, so that after a failed send a stray answer is
    // not taken for a login.
    mLoginPending = SendMessage(message);
}

void RtsClient::Logout() { mLogoutPending = SendMessage(Message("logout")); }

bool RtsClient::SendExtension(const std::string& command, const Json& params) {
    Json message = Message("extension");
    message.SetText("cmd", command).Set("params", params.IsObject() ? params : Json::MakeObject());
    return SendMessage(message);
}

bool RtsClient::SetUserVariables(const Json& vars) {
    Json message = Message("uservars");
    message.Set("vars", vars);
    return SendMessage(message);
}

bool RtsClient::SendPing() {
    std::string id = std::to_string(mNextPingId++);
    Json message = Message("ping");
    message.SetText("id", id);
    if (!SendMessage(message)) return false;
    // Recorded after a successful send only: a failed one uses up its id but leaves no entry
    // behind.
    mPingSent[id] = RealNow();
    return true;
}

bool RtsClient::SendMessage(const Json& message) { return mSocket->Send(message.Dump()); }

void RtsClient::Update() {
    mEndedHere = false;
    std::vector<SocketEvent> events;
    mSocket->Poll(events);
    for (SocketEvent& event : events) {
        switch (event.type) {
        case SocketEvent::Type::Connected:
            // The transport is up, but mConnected waits for the server's answer to this message.
            SendMessage(Message("connect"));
            break;
        case SocketEvent::Type::Frame:
            OnFrame(event.text);
            break;
        case SocketEvent::Type::Closed:
        case SocketEvent::Type::Error:
            OnEnd(event.text);
            // Events queued from earlier frames of this poll stay in the queue and are delivered
            // before the end.
            return;
        }
        if (mEndedHere) return; // a frame ended the connection: what came after it is not read
    }
}

void RtsClient::OnEnd(const std::string& reason) {
    Json evt = Arguments();
    if (!mConnected) {
        evt.SetText("success", "false").SetText("errorMessage", reason);
        return Queue(EventName::Connection, evt);
    }
    // The connected flag stays until this event is delivered (see the header).
    evt.SetText("reason", reason);
    Queue(EventName::ConnectionLost, evt);
}

void RtsClient::Refuse(const std::string& why) {
    Json evt = Arguments();
    evt.SetText("errorMessage", why);
    Queue(EventName::SocketError, evt);
}

void RtsClient::OnFrame(const std::string& text) {
    // Counted before parsing, so a malformed frame counts as traffic too.
    ++mFramesReceived;
    Json message = Json::ParseUniqueKeys(text);
    std::string type = message["type"].Text();
    if (!message.IsObject() || type.empty()) return Refuse("Malformed message from the server");
    if (type == "connect") return OnConnectAnswer(message);
    if (type == "login") return OnLoginAnswer(message);
    if (type == "logout") return OnLogoutAnswer(message);
    if (type == "extension") return Queue(EventName::ExtensionResponse, message);
    if (type == "uservars") return Queue(EventName::UserVariablesUpdate, message);
    if (type == "pong") {
        Json evt = Arguments();
        auto sent = mPingSent.find(message["id"].Text());
        // A ping sent at 12.00 s and answered at 12.05 s gives a lag of 50. A pong with an unknown
        // id gives 0, and so does a repeated one, because the entry is erased below.
        double lag = sent == mPingSent.end() ? 0.0 : (RealNow() - sent->second) * 1000.0;
        if (sent != mPingSent.end()) mPingSent.erase(sent);
        evt.Set("lagValue", Json::FromNumber(lag));
        return Queue(EventName::PingPong, evt);
    }
    if (type == "error") {
        Json evt = Arguments();
        evt.SetText("errorMessage", message["message"].Text());
        return Queue(EventName::SocketError, evt);
    }
    Json evt = Arguments();
    evt.SetText("message", "Unknown message type: " + type);
    Queue(EventName::LogMessage, evt);
}

void RtsClient::OnConnectAnswer(const Json& message) {
    Json evt = Arguments();
    bool success = message["success"].Text() == kTrue;
    evt.SetText("success", success ? "true" : "false")
        .SetText("errorMessage", success ? "" : message["errorMessage"].Text());
    // Set here and not on delivery: a pump that calls ProcessEvents only while connected could
    // otherwise never deliver the success.
    mConnected = success;
    Queue(EventName::Connection, evt);
}

void RtsClient::OnLoginAnswer(const Json& message) {
    if (!mLoginPending) return Refuse("A login answer without a login: ignored");
    mLoginPending = false;
    if (message["success"].Text() != kTrue) return Queue(EventName::LoginError, message);
    // An answer that names no zone confirms the requested one: after a Login for "lobby1", an
    // answer without "zone" makes mZone "lobby1". IsJoinedInZone is true from here on, before
    // listeners hear of the login.
    mZone = message["zone"].Text().empty() ? mPendingZone : message["zone"].Text();
    Queue(EventName::Login, message);
}

void RtsClient::OnLogoutAnswer(const Json& message) {
    mZone.clear();
    if (mLogoutPending) {
        mLogoutPending = false;
        return Queue(EventName::Logout, message);
    }
    // The server has let go of the zone login on its own: what it still sends is nobody's. A fresh connection
    // logs in again, so the end of this one is reported as its loss.
    mSocket->Close();
    mEndedHere = true;
    mLoginPending = false;
    OnEnd("The server logged the client out");
}

void RtsClient::Queue(EventName name, Json evt) { mQueue.push_back({name, std::move(evt)}); }

void RtsClient::ProcessEvents() {
    mListenersRemoved = false;
    while (!mQueue.empty() && !mListenersRemoved) {
        // Taken out of the queue before delivery, because a listener may call Disconnect, which
        // clears the queue.
        Queued item = std::move(mQueue.front());
        mQueue.pop_front();
        Deliver(item);
    }
}

void RtsClient::Deliver(const Queued& item) {
    // Done even when nobody listens, and before the listeners run, so that they already see the
    // client as not connected.
    if (item.name == EventName::ConnectionLost) {
        mConnected = false;
        mZone.clear();
    }
    auto found = mListeners.find(item.name);
    if (found == mListeners.end()) return;
    // A copy: a listener may add or remove listeners while it runs.
    std::vector<Listener> listeners = found->second;
    for (const Listener& listener : listeners) {
        // The copy still holds listeners that an earlier one has just removed, hence the check
        // before each call.
        if (mListenersRemoved) return;
        listener(item.evt);
    }
}

} // namespace hv
