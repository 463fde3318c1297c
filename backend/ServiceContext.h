#pragma once
// What a service may use: the stored state, sessions, mail, draws, the connected real-time clients, the clock and
// the control state. One instance, owned by the server.
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace boost::asio {
class io_context;
}

namespace hv {

class Store;
class Sessions;
class Mailer;
class Random;
class SocketServer;
class Faults;
class RequestJournal;
class ServerClock;
struct Account;
struct Request;

class ServiceContext {
public:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr const char* kZone = "HalvernLobby";

    ServiceContext(Store& store, Sessions& sessions, Mailer& mailer, Random& random, SocketServer& sockets,
                   Faults& faults, RequestJournal& journal, ServerClock& clock, uint16_t httpPort, uint16_t socketPort)
        : store(store), sessions(sessions), mailer(mailer), random(random), sockets(sockets), faults(faults),
          journal(journal), clock(clock), httpPort(httpPort), socketPort(socketPort) {}

    Store& store;
    Sessions& sessions;
    Mailer& mailer;
    Random& random;
    SocketServer& sockets;
    Faults& faults;
    RequestJournal& journal;
    ServerClock& clock;
    const uint16_t httpPort;
    const uint16_t socketPort;
    /// The server's one thread, for services that keep time (set before the services are made).
    boost::asio::io_context* io = nullptr;

    /// "http://127.0.0.1:PORT", the address of this back end's own pages and pictures.
    std::string BaseUrl() const;
    /// The "lobby" block of sign-in answers: where the real-time server listens and its zone.
    Json LobbyBlock() const;
    /// The account whose session token the body (or, for a GET, the query) carries as "ZentToken"; null when there
    /// is none or its session has ended.
    Account* SessionAccount(const Request& request) const;
};

} // namespace hv
