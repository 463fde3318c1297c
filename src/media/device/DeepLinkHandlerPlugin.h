#pragma once
// Starts the native deep-link service and names the scene object and method that hear of opened links. The first
// configuration stays while its object lives; the service is found once per process and told to stop listening when
// the object goes.
#include "engine/Component.h"

#include <string>

namespace hv {

class DeepLinkHandlerPlugin final : public Component {
public:
    static constexpr const char* GoName = "DeepLinkHandlerPlugin";
    static constexpr const char* kPluginClass = "DeepLink";

    static void ConfigDeepLink(const std::string& objectName, const std::string& methodName);
    static bool IsConfigured();

    void OnDestroyed() override;

    /// Whether the native service answered; found once per process.
    static inline bool DeepLinkContext = false;

    std::string mObjectName;
    std::string mMethodName;
};

} // namespace hv
