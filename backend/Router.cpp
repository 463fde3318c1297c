#include "backend/Router.h"

#include <algorithm>
#include <stdexcept>

namespace hv {

namespace {

constexpr std::string_view kPrefixMark = "/*";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

void Router::Get(const std::string& path, Handler handler) { Add("GET", path, {std::move(handler), false}); }

void Router::Post(const std::string& path, Handler handler) { Add("POST", path, {std::move(handler), true}); }

void Router::Extension(const std::string& command, ExtensionHandler handler) {
    if (!mExtensions.emplace(command, std::move(handler)).second)
        throw std::logic_error("extension command registered twice: " + command);
}

void Router::Add(const std::string& method, const std::string& path, Route route) {
    bool prefix = EndsWith(path, kPrefixMark);
    // A prefix is kept with its trailing '/', so "/logs/*" matches "/logs/x" but not "/logsx".
    std::string key = prefix ? path.substr(0, path.size() - 1) : path;
    MethodTable& table = prefix ? mPrefixes[key] : mExact[key];
    if (!table.emplace(method, std::move(route)).second)
        throw std::logic_error("route registered twice: " + method + " " + path);
}

const Router::MethodTable* Router::Find(const std::string& path, std::string& tail) const {
    if (auto exact = mExact.find(path); exact != mExact.end()) return &exact->second;
    // Ordered from the greatest key down, a longer prefix comes before any shorter prefix of it.
    for (const auto& [prefix, table] : mPrefixes) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        tail = path.substr(prefix.size());
        return &table;
    }
    return nullptr;
}

Answer Router::Dispatch(Request& request) const {
    const MethodTable* table = Find(request.path, request.tail);
    if (!table) return Answer::Error(kNotFound, "no such route: " + request.path);
    auto route = table->find(request.method);
    if (route == table->end()) return Answer::Error(kMethodNotAllowed, request.method + " is not served here");
    if (route->second.takesBody) {
        request.json = Json::Parse(request.body);
        if (!request.json.IsObject()) return Answer::Error(kBadRequest, "the body must be a JSON object");
    }
    return route->second.handler(request);
}

const Router::ExtensionHandler* Router::FindExtension(const std::string& command) const {
    auto found = mExtensions.find(command);
    return found == mExtensions.end() ? nullptr : &found->second;
}

std::vector<std::string> Router::Routes() const {
    std::vector<std::string> routes;
    for (const auto& [path, table] : mExact)
        for (const auto& [method, route] : table)
            routes.push_back(std::string(method).append(" ").append(path));
    for (const auto& [prefix, table] : mPrefixes)
        for (const auto& [method, route] : table)
            routes.push_back(std::string(method).append(" ").append(prefix).append("*"));
    std::sort(routes.begin(), routes.end());
    return routes;
}

} // namespace hv
