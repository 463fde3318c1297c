#pragma once
// Base of the desktop stand-ins for phone plugins: a class name and a small table of method name -> function.
// Subclasses fill the table in their constructor with Method().
#include "platform/plugins/BridgeQueue.h"

#include <functional>
#include <map>

namespace hv {

class DesktopPlugin {
public:
    using Handler = std::function<Json(const Json& args)>;

    DesktopPlugin(std::string className, BridgeQueue& queue) : mClassName(std::move(className)), mQueue(queue) {}
    virtual ~DesktopPlugin() = default;
    DesktopPlugin(const DesktopPlugin&) = delete;
    DesktopPlugin& operator=(const DesktopPlugin&) = delete;

    const std::string& ClassName() const { return mClassName; }
    /// Throws BridgeError for a method the table does not hold.
    Json Call(std::string_view method, const Json& args) const;
    std::vector<std::string> Methods() const;

protected:
    void Method(std::string name, Handler handler) { mMethods.emplace(std::move(name), std::move(handler)); }
    BridgeQueue& Queue() { return mQueue; }

    /// Where a plugin sends what it reports later, as set by a configuring call's "objectName" and "method".
    struct Target {
        std::string objectName, method;
        bool IsSet() const { return !objectName.empty(); }
        /// Reads `methodKey` for the method name, or keeps `fallbackMethod` when the call gives none.
        static Target From(const Json& args, std::string_view methodKey, std::string_view fallbackMethod);
    };
    void Send(const Target& target, const Json& payload) {
        if (target.IsSet()) mQueue.Post(target.objectName, target.method, payload.Dump());
    }

private:
    std::string mClassName;
    BridgeQueue& mQueue;
    std::map<std::string, Handler, std::less<>> mMethods;
};

} // namespace hv
