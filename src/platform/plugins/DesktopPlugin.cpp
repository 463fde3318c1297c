/*
 * Looks up a plugin's handlers by name and reads where its later reports should go.
 */
#include "platform/plugins/DesktopPlugin.h"

namespace hv {

Json DesktopPlugin::Call(std::string_view method, const Json& args) const {
    auto it = mMethods.find(method);
    if (it == mMethods.end()) throw BridgeError("plugin " + mClassName + " has no method " + std::string(method));
    return it->second(args);
}

std::vector<std::string> DesktopPlugin::Methods() const {
    std::vector<std::string> names;
    names.reserve(mMethods.size());
    // The map is ordered, so the names come out sorted.
    for (auto& [name, handler] : mMethods)
        names.push_back(name);
    return names;
}

DesktopPlugin::Target DesktopPlugin::Target::From(const Json& args, std::string_view methodKey,
                                                  std::string_view fallbackMethod) {
    // The fallback fills in only the method. Without an objectName the target stays unset, and
    // Send posts nothing to it.
    Target target{args["objectName"].Text(), args[methodKey].Text()};
    if (target.method.empty()) target.method = fallbackMethod;
    return target;
}

} // namespace hv
