#pragma once
// Push notifications. The platform's push plugin calls GcmResponeHandler on the persistent object
// "PushNotificationGCM" with the payload's JSON text, and OnPushToken with {"token": ...}. A payload with a short
// address queues it on the notification manager (with "RT=APP" appended); code "800" brings a new device token; one
// with neither an address nor a code is dropped, and one with only an id is logged as viewed.
//
// The splash switches the service on (the stored "PNSE") and, the switch being on, registers for remote
// notifications; until then the token reads empty. The token is uploaded when it changes during a session and whenever
// the network becomes ready with a session; it is never logged.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "messages/links/PushNotificationPluginHandler.h"
#include <functional>
#include <string>

namespace hv {

class PushNotification final : public Component, public PushNotificationPluginHandler, public IBroadcastListner {
public:
    static constexpr const char* kObjectName = "PushNotificationGCM";
    static constexpr const char* kHandlerMethod = "GcmResponeHandler";
    static constexpr const char* kTokenMethod = "OnPushToken";
    static constexpr const char* kServiceEnabledKey = "PNSE";
    static constexpr const char* kPushPlugin = "Push";
    static void Describe(Class<PushNotification>& c);

    static Ref<PushNotification> Instance();
    /// The stored switch of the push service ("True" or "False"; missing is off).
    static bool IsServiceEnabled();
    static void IsServiceEnabled(bool enabled);
    /// Tests: watches the registration with the platform's push plugin instead of making it.
    static inline std::function<void()> registerWithPlatform;
    /// Tests: watches the upload of a token instead of sending it.
    static inline std::function<void(const std::string& token)> uploadToken;

    bool RegisterRemoteNotification() override;
    bool NotificationHandler(const std::string& notifications, NotificationCategory nt) override;
    bool NotificationParser(const std::string& body, const std::string& title, const std::string& action, int badgh,
                            const std::string& notifUserInfoDic) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void GcmResponeHandler(const std::string& text);
    void OnPushToken(const std::string& text);
    bool IsRemoteNotificationEnabled() const;
    void IsRemoteNotificationEnabled(bool enabled);
    /// Empty while remote notifications are off.
    std::string Token() const { return rnEnabled ? token : std::string(); }
    /// A blank value clears the token; another is kept and, during a session, uploaded at once.
    void Token(const std::string& value);
    /// Sends the token to the authentication service's push-token route.
    void UpdatePNToken(const std::string& pnToken);

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    bool rnEnabled = false;
    std::string token;
};

} // namespace hv
