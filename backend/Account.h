#pragma once
// One player account as the store keeps it, and the user block the client reads about it.
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv {

namespace provider {
inline constexpr const char* kGuest = "GUST";
inline constexpr const char* kEmail = "HVQT";
} // namespace provider

struct Account {
    int64_t id = 0;
    std::string provider; // provider::kGuest or provider::kEmail
    std::string udid;     // the device that created a guest account
    std::string email;    // lower case; empty for a guest
    std::string userName;
    std::string displayName;
    std::string passwordHash; // libsodium's self-describing hash text; empty for a guest
    int64_t chips = 0;
    int64_t coins = 0;
    bool validEmail = false;
    bool tos = true;
    std::string otp; // the one-time code last mailed, until it is used
    std::string sessionToken;
    std::string authToken;
    std::string pushToken;
    Json data; // free-form state of the services, one member a service; always an object

    std::string Id() const { return std::to_string(id); }

    Json ToJson() const;
    static Account FromJson(const Json& json);

    /// The "userInfo" block of sign-in answers and of the real-time login.
    Json UserInfo() const;
};

} // namespace hv
