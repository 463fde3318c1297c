#pragma once
// Push notifications on desktop.
//  "Configure" {objectName, method, tokenMethod}: who hears of tokens and of arriving notifications.
//  "Register": answers {"status": "pending"} and later sends {"token": ...} to tokenMethod; the token stays the same
//    for a data folder. "Unregister" stops deliveries. "GetToken" answers {"token"} ("" before registering).
// The program hands payloads in with Deliver() (from its arguments or its local socket); they go out as they came,
// and are held until someone is registered.
#include "platform/plugins/DesktopPlugin.h"
#include "platform/plugins/StoredId.h"

#include <filesystem>

namespace hv {

class PushPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "Push";
    static constexpr const char* kDefaultMethod = "OnPushMessage";
    static constexpr const char* kDefaultTokenMethod = "OnPushToken";
    PushPlugin(BridgeQueue& queue, const std::filesystem::path& dataFolder);

    void Deliver(const Json& payload);
    const Json& Configuration() const { return mConfiguration; }
    /// Why a token made on this start could not be stored, once its write is done; empty when it was.
    std::string TokenProblem() { return mStoredToken.Problem(); }

private:
    Json Configure(const Json& args);
    Json Register();
    void SendHeld();

    StoredId mStoredToken;
    Json mConfiguration = Json::MakeObject();
    Target mMessages, mTokens;
    std::string mToken;             // empty until registered
    std::vector<std::string> mHeld; // payload texts
};

} // namespace hv
