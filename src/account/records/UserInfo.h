#pragma once
// The user block of a sign-in answer (and of the real-time login): who the user is and whether the terms wait for
// acceptance. Parsing sets the user's name and the terms flag.
#include "base/Json.h"
#include <memory>
#include <string>

namespace hv {

class UserInfo {
public:
    std::string ExternalUuid;
    std::string UserName;
    std::string DisplayName;
    int InboxCount = 0;
    bool KXAttached = false;
    bool ShowLineBusting = false;
    std::string KXRankName;
    bool ValidEmail = false;
    Json Profile; // the profile block as received; its settings are read by the settings screens
    bool Tos = false;

    static std::shared_ptr<UserInfo> ToJson(const std::string& text);
};

} // namespace hv
