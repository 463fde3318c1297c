#pragma once
// Push notifications. The platform's push plugin calls GcmResponeHandler on the persistent object
// "PushNotificationGCM" with the payload's JSON text, and OnPushToken with {"token": ...}. A payload with a short
// address queues it on the notification manager (with "RT=APP" appended); code "800" brings a new device token.
// The token is uploaded when it changes during a session and whenever the network becomes ready; it is never
// logged.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <functional>
#include <string>

namespace hv {

class PushNotification final : public Component, public IBroadcastListner {
public:
    static constexpr const char* kObjectName = "PushNotificationGCM";
    static constexpr const char* kHandlerMethod = "GcmResponeHandler";
    static constexpr const char* kTokenMethod = "OnPushToken";
    static void Describe(Class<PushNotification>& c);

    static Ref<PushNotification> Instance();
    /// Uploads a token (the authentication service's push-token route). Unset: nothing is uploaded.
    static inline std::function<void(const std::string& token)> uploadToken;

    void GcmResponeHandler(const std::string& text);
    void OnPushToken(const std::string& text);
    const std::string& Token() const { return token; }
    void SetToken(const std::string& value);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    std::string token;
};

} // namespace hv
