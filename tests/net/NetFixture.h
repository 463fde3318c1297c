#pragma once
// Tests of the REST client against the real back end over real sockets: a back end per test, the client's own HTTP
// client, frame-driven engine time (so the 40 s time-out passes in frames), and blocking helpers for the control
// routes.
#include "net/BackendProcess.h"
#include "net/HTTPManager.h"
#include "net/HTTPRequest.h"
#include "net/NetNeighbours.h"
#include "platform/net/CurlHttp.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace hv::test {

/// A request family whose address, lane and retries a test chooses.
class TestRequest final : public HTTPRequest {
public:
    static std::shared_ptr<TestRequest> Make(std::string server, URIList key, RequestType type,
                                             HttpRequestPriority priority = HttpRequestPriority::DEFAULT,
                                             RequestProperty property = RequestProperty::SEQ) {
        auto request = std::make_shared<TestRequest>();
        request->server = std::move(server);
        request->property = property;
        request->Initialize(type, key, {}, priority, false);
        return request;
    }
    std::string SERVER_URL() const override { return server; }
    RequestProperty REQUEST_PROPERTY() const override { return property; }
    int RetryAttemptsCount() const override { return retries; }
    bool Supersedes(const HTTPRequest& filed) const override {
        return !sameBodyOnly || filed.mCustomParameter == mCustomParameter;
    }

    std::string server;
    bool sameBodyOnly = false; // as the friends and gifts families: only an equal body takes a waiting one's place
    RequestProperty property = RequestProperty::SEQ;
    int retries = 1;
};

/// Collects the answers a delegate receives.
struct Answers {
    std::vector<HTTPResponse> list;
    HTTPResponseDelegate Delegate() {
        return HTTPResponseDelegate::Function([this](const HTTPResponse& r) { list.push_back(r); });
    }
    size_t size() const { return list.size(); }
    const HTTPResponse& operator[](size_t i) const { return list.at(i); }
};

class NetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NetNeighbours::Reset();
        E().GetTexts().Load();
        client = std::make_shared<CurlHttp>();
        HTTPManager::SetTransport(client);
        backend = std::make_unique<BackendProcess>();
        NetNeighbours::Get().serverUrls["Auth"] = backend->BaseUrl();
        NetNeighbours::Get().udid = "device-1";
    }
    void TearDown() override {
        EngineTest::TearDown();
        HTTPManager::SetTransport(nullptr);
        NetNeighbours::Reset();
        backend.reset();
    }

    /// Runs frames until `done`, for at most `realSeconds` of real time.
    bool Pump(const std::function<bool()>& done, double realSeconds = 15) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            E().Tick();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }

    /// A blocking exchange with the back end, beside the client under test.
    HttpAnswer Call(const std::string& method, const std::string& path, const Json& body = Json(),
                    const std::string& base = {}) {
        CurlHttp http;
        HttpRequest request;
        request.method = method;
        request.url = (base.empty() ? backend->BaseUrl() : base) + path;
        if (body.IsPresent()) {
            request.body = body.Dump();
            request.headers.Add("Content-Type", "application/json");
        }
        HttpAnswer answer;
        bool done = false;
        http.Start(request, [&](const HttpAnswer& a) {
            answer = a;
            done = true;
        });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    }
    Json Post(const std::string& path, const Json& body, const std::string& base = {}) {
        return Json::Parse(Call("POST", path, body, base).body);
    }
    void AddFault(const std::string& fault) {
        ASSERT_EQ(Call("POST", "/control/fault", Json::Parse(fault)).status, 200);
    }
    /// The requests the back end received on this path, oldest first.
    std::vector<Json> Received(const std::string& path, const std::string& base = {}) {
        std::vector<Json> out;
        for (auto& entry : Json::Parse(Call("GET", "/control/requests", Json(), base).body)["requests"].Elements())
            if (entry["path"].Text() == path) out.push_back(entry);
        return out;
    }
    /// The bodies the back end received on this path, parsed.
    std::vector<Json> Bodies(const std::string& path, const std::string& base = {}) {
        std::vector<Json> out;
        for (auto& entry : Received(path, base))
            out.push_back(Json::Parse(entry["body"].Text()));
        return out;
    }
    /// A request to a log route (the back end accepts any object there) with one marker in its body.
    std::shared_ptr<TestRequest> LogRequest(const std::string& path, const std::string& mark,
                                            HttpRequestPriority priority = HttpRequestPriority::DEFAULT,
                                            RequestProperty property = RequestProperty::SEQ) {
        auto request = TestRequest::Make(backend->BaseUrl(), URIList::NONE, RequestType::POST, priority, property);
        request->mRequestMethod = path;
        Json body = Json::MakeObject();
        body.SetText("mark", mark);
        request->AddData(body);
        request->mResponseCB = answers.Delegate();
        return request;
    }
    bool Idle() {
        auto& pump = HTTPManager::Instance();
        return !pump.IsBusy() && pump.IsQueueEmpty() && pump.ActiveParallelCount() == 0 &&
               pump.WaitingParallelCount() == 0;
    }

    std::shared_ptr<CurlHttp> client;
    std::unique_ptr<BackendProcess> backend;
    Answers answers;
};

} // namespace hv::test
