#pragma once
// The local back end: HTTP and the real-time socket on loopback, on the one thread that runs the io_context.
//
// Contract:
//  - The constructor binds both ports (throwing when one is taken), loads the stored state and creates every
//    registered service. Start() begins accepting; Shutdown() stops accepting and closes every connection, after
//    which io_context::run() returns once the last handler has finished.
//  - Handle() is where every HTTP request goes: requests under /control/ are routed as they are; all others are
//    recorded in the journal, meet the scheduled faults, and are routed. No request, however malformed, ends the
//    server: a handler that throws gives 500. A request answered with an error status
//    (400 and above) keeps none of its changes, as does one whose handler threw.
#include "backend/Answer.h"
#include "backend/Faults.h"
#include "backend/Mailer.h"
#include "backend/Options.h"
#include "backend/Random.h"
#include "backend/RequestJournal.h"
#include "backend/Router.h"
#include "backend/ServerClock.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <memory>
#include <vector>

namespace hv {

class HttpConnection;

class Server {
public:
    Server(boost::asio::io_context& io, const Options& options);
    ~Server();

    uint16_t HttpPort() const { return mHttpPort; }
    uint16_t SocketPort() const { return mSockets.Port(); }
    const Router& GetRouter() const { return mRouter; }

    void Start();
    void Shutdown();

    Answer Handle(Request& request);

private:
    void Accept();
    Answer Route(Request& request);
    Answer ApplyFault(const Faults::Fault& fault, Request& request);
    Json LoginLobbyData(const Account& account) const;

    Options mOptions;
    Store mStore;
    Sessions mSessions;
    Mailer mMailer;
    Random mRandom;
    Faults mFaults;
    RequestJournal mJournal;
    ServerClock mClock;
    Router mRouter;
    boost::asio::ip::tcp::acceptor mAcceptor;
    uint16_t mHttpPort = 0;
    SocketServer mSockets;
    ServiceContext mContext;
    std::vector<std::unique_ptr<Service>> mServices;
    std::vector<std::weak_ptr<HttpConnection>> mConnections;
};

} // namespace hv
