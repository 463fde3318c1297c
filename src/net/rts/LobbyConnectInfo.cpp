/*
 * Reads the lobby's connection answer from JSON text. Server, port and zone name are required, and
 * lacking one logs the reason and gives null; the internal server text and the user list are
 * optional. The outer ToJson hands each list entry, turned back into text, to the ToJson of
 * RtsUserListInfo.
 */
#include "net/rts/LobbyConnectInfo.h"

#include "base/Json.h"
#include "engine/Log.h"

#include <charconv>

namespace hv {

namespace {

constexpr const char* kChannel = "Rts";

/// The port of the answer: -1 for empty text, nothing when it is not a whole number.
std::optional<int> ParsePort(const std::string& text) {
    if (text.empty()) return -1;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be used up: "443x" stops at the x and is refused, and "99999999999" is
    // refused because it does not fit an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return port;
}

} // namespace

std::shared_ptr<RtsUserListInfo> RtsUserListInfo::ToJson(const std::string& jsonData) {
    Json json = Json::Parse(jsonData);
    // An object without members counts as no entry, while one with only some of the keys leaves
    // the other fields at their defaults.
    if (!json.IsObject() || !json.HasMembers()) return nullptr;
    auto info = std::make_shared<RtsUserListInfo>();
    if (json.Has("user")) info->user = json["user"].Text();
    if (json.Has("password")) info->password = json["password"].Text();
    if (json.Has("token")) info->token = json["token"].Text();
    if (json.Has("lobby")) info->lobby = json["lobby"].Text();
    return info;
}

std::shared_ptr<LobbyConnectInfo> LobbyConnectInfo::ToJson(const std::string& jsonData) {
    if (jsonData.empty()) {
        LogError(kChannel, "LobbyConnectInfo is null");
        return nullptr;
    }
    Json json = Json::Parse(jsonData);
    if (!json.IsObject() || !json.HasMembers()) return nullptr;
    auto info = std::make_shared<LobbyConnectInfo>();
    if (!json.Has("server")) {
        LogError(kChannel, "ip not available");
        return nullptr;
    }
    info->server = json["server"].Text();
    if (!json.Has("port")) {
        LogError(kChannel, "port not available");
        return nullptr;
    }
    // An empty port text is accepted and stored as -1; only text that is no whole number ends the
    // parsing.
    std::optional<int> port = ParsePort(json["port"].Text());
    if (!port) {
        LogError(kChannel, "port not a number");
        return nullptr;
    }
    info->port = *port;
    if (!json.Has("name")) {
        LogError(kChannel, "zone not available");
        return nullptr;
    }
    info->name = json["name"].Text();
    if (json.Has("serverint")) info->lobbyserverint = json["serverint"].Text();
    Json list = json["rtsuserlist"];
    if (list.IsArray() && list.HasMembers()) {
        // The optional list is created only for a non-empty array, so an absent and an empty list
        // look the same to readers. An entry that is no object, or has no members, is kept as a
        // null pointer, so readers must check each element.
        auto& users = info->rtsuserlist.emplace();
        for (const Json& entry : list.Elements())
            users.push_back(RtsUserListInfo::ToJson(entry.Dump()));
    }
    return info;
}

} // namespace hv
