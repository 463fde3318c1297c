#pragma once
// The user-access block of a session: the play mode, the access mode and the modes the user may choose. Parsing
// stores the modes it finds, so that the next start knows them before any answer.
#include "app/core/UserProperty.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// A mode and the server's note on it.
class UserAccessOrPlayMode {
public:
    UserPlayMode Mode = UserPlayMode::SOC; // SOC when "mode" is missing; NONE when it names no mode
    std::string Message;

    /// Nothing for text that is not a non-empty object. "mode" is read as a mode name in any letter case.
    static std::shared_ptr<UserAccessOrPlayMode> JSONToUserAccessOrPlayMode(const std::string& text);
};

class UserAccessInfo {
public:
    std::shared_ptr<UserAccessOrPlayMode> UserAccOrPlayMode;
    std::shared_ptr<UserAccessOrPlayMode> UserAccessMode;
    std::optional<std::vector<std::string>> OptionalPlayModes;
    std::string ErrorMsg; // no answer fills it

    static std::shared_ptr<UserAccessInfo> ToJson(const std::string& text);
};

} // namespace hv
