#pragma once
// The session service against a real back end on loopback: a fresh engine, back end and protected-storage file per
// test, the client's own HTTP and socket clients, and every log line kept so that a test can look for secrets in it.
#include "account/login/ILoginResponseHandler.h"
#include "base/Json.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/BackendProcess.h"
#include "platform/storage/FileSecretStore.h"
#include "platform/storage/TempFolder.h"
#include "support/EngineFixture.h"
#include <filesystem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hv {
class CurlHttp;
} // namespace hv

namespace hv::test {

/// A sign-in form as the session service sees it: guest credentials, and a record of every result.
class RecordingForm final : public Component, public ILoginResponseHandler, public ILoginCredentials {
public:
    static void Describe(Class<RecordingForm>&) {}
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> alert,
                       std::shared_ptr<AutheticationResponse> response) override {
        results.push_back({status, std::move(alert), std::move(response)});
    }
    struct Result {
        LoginStatus status;
        std::shared_ptr<AlertDialogInfo> alert;
        std::shared_ptr<AutheticationResponse> response;
    };
    int Count(LoginStatus status) const;
    std::vector<Result> results;
};

class AccountTest : public EngineTest {
protected:
    static constexpr const char* kDevice = "device-account-1";

    void SetUp() override;
    void TearDown() override;

    /// Frames with short real pauses, so that the back end's thread answers, until `done` holds.
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000);
    /// A form on its own object.
    Ref<RecordingForm> MakeForm();
    /// Signs in as the device's guest through the session service; true once the form heard Success.
    bool SignInGuest(Ref<RecordingForm> form);
    /// A GET of a control route, parsed.
    Json Control(const std::string& path);
    /// A POST beside the client under test; the answer's body text.
    std::string PostText(const std::string& path, const Json& body);
    /// The one-time code last mailed to the address.
    std::string MailedCode(const std::string& email);
    /// The bodies the back end received on a path.
    std::vector<Json> Bodies(const std::string& path);
    /// Every log line so far, joined.
    std::string LogText() const;
    /// Opens the protected-storage file again, as a new process would.
    void ReopenSecrets();
    /// Shows alerts on a canvas of their own, so that a test can find and tap them.
    void ShowAlertsOnACanvas();
    /// Hands network errors to the client's own central handling (a lost session held back from its request, with
    /// the automatic sign-in), which a test otherwise goes without.
    static void HandleNetworkErrorsAsTheClient();

    std::string Exchange(const std::string& method, const std::string& path, const Json& body);

    std::unique_ptr<BackendProcess> backend;
    std::unique_ptr<TempFolder> dataFolder;
    std::filesystem::path dataDir;
    std::unique_ptr<FileSecretStore> secrets;
    std::shared_ptr<CurlHttp> http;
    std::shared_ptr<std::vector<std::string>> logLines = std::make_shared<std::vector<std::string>>();
};

} // namespace hv::test
