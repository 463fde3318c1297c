#pragma once
// Starts the native deep-link service and names the scene object and method that hear of opened links. The first
// configuration stays for the process; the native service is told once.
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

    std::string mObjectName;
    std::string mMethodName;
};

} // namespace hv
