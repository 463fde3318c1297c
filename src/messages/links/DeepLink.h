#pragma once
// Links that open the app. The platform's link plugin calls DeepLinkEventHandler on the persistent object
// "DeepLink" with {"url": ...} (or {"content": {"url": ...}, "surl": ...}); the link's short address is queued on
// the notification manager with "RT=APP" appended. A link whose query has idla=auth goes to the social sign-in on
// the bus instead; a link containing "la=y" is ignored. Links are logged without their query values.
#include "base/Json.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <map>
#include <string>

namespace hv {

class DeepLink final : public Component {
public:
    static constexpr const char* kObjectName = "DeepLink";
    static constexpr const char* kHandlerMethod = "DeepLinkEventHandler";
    static void Describe(Class<DeepLink>& c);

    /// What a link plugin's text says.
    struct DeepLinkData {
        std::string URL;
        std::map<std::string, std::string, std::less<>> QueryData;
        int StatusCode = 0;
        int Type = 0;
        std::string ErrorInfo;
        explicit DeepLinkData(const std::string& text);
    };

    static Ref<DeepLink> Instance();

    void DeepLinkEventHandler(const std::string& data);
    /// The in-app link command: fetches the link's notification at once, with the busy dialog shown.
    void DeepLinkEventHandlerSync(const std::string& data);
    const std::string& Url() const { return url; }

    void OnDestroyed() override;

private:
    static std::string WithAppMarker(const std::string& link);
    std::string url;
};

} // namespace hv
