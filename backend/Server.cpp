#include "backend/Server.h"

#include "backend/HttpConnection.h"
#include "backend/Log.h"

#include <exception>

namespace hv {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::string_view kControlPrefix = "/control/";
constexpr int kInternalError = 500;
constexpr int kFirstErrorStatus = 400;

tcp::endpoint Loopback(uint16_t port) { return {asio::ip::make_address(ServiceContext::kHost), port}; }

} // namespace

Server::Server(asio::io_context& io, const Options& options)
    : mOptions(options), mStore(options.dataDir), mSessions(mStore), mRandom(options.seed), mClock(options.heldClock),
      mAcceptor(io, Loopback(options.port)), mHttpPort(mAcceptor.local_endpoint().port()),
      mSockets(io, options.SocketPort(), mStore, mSessions, mRouter,
               [this](const Account& account) { return LoginLobbyData(account); }),
      mContext(mStore, mSessions, mMailer, mRandom, mSockets, mFaults, mJournal, mClock, mHttpPort, mSockets.Port()) {
    mContext.io = &io;
    mStore.Load();
    for (const auto& entry : ServiceRegistry::All()) {
        mServices.push_back(entry.factory(mContext));
        mServices.back()->Register(mRouter);
    }
}

Server::~Server() = default;

void Server::Start() {
    Accept();
    mSockets.Start();
}

void Server::Shutdown() {
    boost::system::error_code ignored;
    mAcceptor.close(ignored); // NOLINT(bugprone-unused-return-value): the same code lands in `ignored`
    for (const auto& weak : mConnections)
        if (auto connection = weak.lock()) connection->Close();
    mConnections.clear();
    mSockets.Shutdown();
    for (auto& service : mServices)
        service->Shutdown();
}

void Server::Accept() {
    mAcceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error) return; // closed by Shutdown
        auto connection = std::make_shared<HttpConnection>(std::move(socket), *this);
        std::erase_if(mConnections, [](const auto& weak) { return weak.expired(); });
        mConnections.push_back(connection);
        connection->Start();
        Accept();
    });
}

Answer Server::Handle(Request& request) {
    bool control = request.path.rfind(kControlPrefix, 0) == 0;
    if (!control) mJournal.Record(request);
    std::optional<Faults::Fault> fault = control ? std::nullopt : mFaults.Take(request.path);
    Answer answer = fault ? ApplyFault(*fault, request) : Route(request);
    Log::Line("HTTP {} {} {}{}", request.method, request.path, answer.status,
              fault ? " (fault: " + fault->spec["kind"].Text() + ")" : "");
    return answer;
}

Answer Server::Route(Request& request) {
    try {
        // A request's changes are kept whole or not at all: a handler that throws or refuses the request (an error
        // status) leaves none of them; the scope rolls back what it did when it is left without a commit.
        Store::Scope work(mStore);
        Answer answer = mRouter.Dispatch(request);
        if (answer.status < kFirstErrorStatus) work.Commit();
        return answer;
    } catch (const std::exception& error) {
        Log::Line("HTTP {} {} failed: {}", request.method, request.path, error.what());
        return Answer::Error(kInternalError, "internal error");
    }
}

Answer Server::ApplyFault(const Faults::Fault& fault, Request& request) {
    using Kind = Faults::Kind;
    switch (fault.kind) {
    case Kind::Fail:
        return Answer::Error(fault.status, "injected failure");
    case Kind::Session:
        return Answer::SessionLost();
    case Kind::Maintenance:
        return Answer::Maintenance();
    case Kind::Replace:
        return Answer::Ok(fault.body);
    case Kind::Close: {
        Answer dropped;
        dropped.delivery = Answer::Delivery::Dropped;
        return dropped;
    }
    case Kind::Stall: {
        Answer late = Route(request);
        late.delay = fault.stall;
        return late;
    }
    case Kind::Garble: {
        Answer lied = Route(request);
        lied.body = fault.body.IsString() ? fault.body.Text() : fault.body.Dump();
        return lied;
    }
    case Kind::Redirect: {
        Answer moved;
        moved.status = 302;
        moved.headers.emplace_back("Location", fault.to);
        return moved;
    }
    case Kind::Truncate: {
        Answer cut = Route(request);
        cut.delivery = Answer::Delivery::Truncated;
        return cut;
    }
    }
    return Route(request);
}

Json Server::LoginLobbyData(const Account& account) const {
    Json s3uri = Json::MakeObject();
    s3uri.SetText("domain", mContext.BaseUrl() + "/")
        .SetText("path", "files/")
        .SetText("avatar", "avatars/")
        .SetText("marketing", "marketing/")
        .SetText("purchase", "store/");
    Json rating = Json::MakeObject();
    rating.SetText("rate", "0");
    Json info = Json::MakeObject();
    info.SetText("showBrixLobby", "false");
    Json ld = Json::MakeObject();
    ld.Set("s3uri", s3uri).Set("playerRating", rating).Set("info", info).Set("socialConf", Json::MakeObject());
    for (const auto& service : mServices)
        service->AddLobbyData(ld, account);
    Json lobby = Json::MakeObject();
    lobby.Set("ld", ld).Set("userInfo", account.UserInfo(mContext.BaseUrl()));
    return lobby;
}

} // namespace hv
