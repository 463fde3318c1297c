#pragma once
// The session block of a sign-in answer: the two tokens, the provider and account type, the skin and the user's
// access. Without either token or the skin there is no session.
#include "account/records/UserAccessInfo.h"
#include <memory>
#include <string>

namespace hv {

/// The session's channel; parsing sets the user's current sport and league.
class ChannelInfo {
public:
    std::string Channel, Category, SubCategory;
    static std::shared_ptr<ChannelInfo> ToJson(const std::string& text);
};

/// A partner's session that the sign-in belongs to.
class ProviderSesDetailInfo {
public:
    std::string DeviceUid, TransactionId, UserBalance, GameType;
    /// Nothing for empty text or an empty object.
    static std::shared_ptr<ProviderSesDetailInfo> ToJson(const std::string& text);
};

class SessionInfo {
public:
    std::string Provider;
    std::string ZentToken;
    std::string AuthToken;
    std::string SsoToken;
    std::shared_ptr<UserAccessInfo> UserAccess;
    std::string AccountType;
    std::string Skin;
    std::shared_ptr<ChannelInfo> Channel;
    bool DemoPlay = false;
    std::shared_ptr<ProviderSesDetailInfo> ProviderSesDetail;
    std::string LastLoginTime, LastLogoutTime, CurrentLoginTime;

    /// Nothing (with a log line naming the missing key, never a value) when a token or the skin is missing. The
    /// user access is parsed, with its stored effects, before the skin is checked.
    static std::shared_ptr<SessionInfo> ToJson(const std::string& text);
};

} // namespace hv
