#pragma once
// Media tests: a fresh engine, a data folder of the test's own, a scripted HTTP transport for the REST pump and a
// picture decoder that knows one tiny made-up format ("PIC wxh"), so that tests say exactly what is a picture.
#include "engine/platform/Http.h"
#include "engine/platform/ImageDecoder.h"
#include "media/MediaPlatform.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hv::test {

/// "PIC 3x2" and anything after it decodes to a 3 by 2 picture; everything else is not a picture.
class FakeDecoder final : public IImageDecoder {
public:
    std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i = {}) override {
        std::string text(bytes.begin(), bytes.end());
        int w = 0, h = 0;
        if (std::sscanf(text.c_str(), "PIC %dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return std::nullopt;
        if (w > 100000 || h > 100000) return DecodedImage{w, h, {}};
        return DecodedImage{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255)};
    }
    bool IsVector(std::span<const uint8_t>) const override { return false; }
};

/// Answers from a table by address; unknown addresses get a 404. Counts what was asked.
class ScriptedHttp final : public IHttp {
public:
    std::map<std::string, HttpAnswer> answers;
    std::vector<std::string> asked;
    std::vector<std::string> bodies; // in the order asked

    void Serve(const std::string& url, std::string body, int status = 200) {
        HttpAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        answers[url] = answer;
    }
    size_t Count(const std::string& url) const {
        return static_cast<size_t>(std::count(asked.begin(), asked.end(), url));
    }

    HttpRequestId Start(HttpRequest request, Completion done) override {
        asked.push_back(request.url);
        bodies.push_back(request.body);
        HttpAnswer answer;
        if (request.url.rfind("http", 0) != 0)
            answer.error = HttpError::Refused, answer.errorText = "refused";
        else if (auto it = answers.find(request.url); it != answers.end())
            answer = it->second;
        else
            answer.status = 404, answer.reason = "Not Found";
        if (answer.body.size() > request.maxAnswerBytes)
            answer = HttpAnswer{0, {}, {}, {}, HttpError::TooLarge, "too large"};
        pending.push_back({++mNext, std::move(done), std::move(answer)});
        return mNext;
    }
    bool Abort(HttpRequestId) override { return false; }
    void Poll() override {
        auto now = std::move(pending);
        pending.clear();
        for (auto& p : now)
            p.done(p.answer);
    }
    size_t Pending() const override { return pending.size(); }

private:
    struct Open {
        HttpRequestId id;
        Completion done;
        HttpAnswer answer;
    };
    std::vector<Open> pending;
    HttpRequestId mNext = 0;
};

class MediaTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NetNeighbours::Reset();
        dataDir =
            std::filesystem::temp_directory_path() / ("halvern-media-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        MediaPlatform::SetDataFolder(dataDir);
        MediaPlatform::SetDecoder(&decoder);
        http = std::make_shared<ScriptedHttp>();
        HTTPManager::SetTransport(http);
    }
    void TearDown() override {
        EngineTest::TearDown();
        HTTPManager::SetTransport(nullptr);
        MediaPlatform::SetDecoder(nullptr);
        MediaPlatform::SetDataFolder({});
        std::error_code ec;
        std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dataDir, ec);
    }
    /// Frames, polling the transport, until `done` or `frames` have run.
    bool Run(const std::function<bool()>& done, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            http->Poll();
            E().Tick();
            if (done()) return true;
        }
        return false;
    }

    /// Runs frames until `done` holds, for what another thread does: it gives up only when the frames and as much
    /// wall time have passed, so a busy machine that leaves the worker waiting does not fail the test.
    bool Await(const std::function<bool()>& done, int frames = 300,
               std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        const auto until = std::chrono::steady_clock::now() + patience;
        for (int i = 0; i < frames || std::chrono::steady_clock::now() < until; ++i) {
            http->Poll();
            E().Tick();
            if (done()) return true;
            if (i >= frames) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::filesystem::path dataDir;
    FakeDecoder decoder;
    std::shared_ptr<ScriptedHttp> http;
};

} // namespace hv::test
