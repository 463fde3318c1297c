#pragma once
// The summary of a player's earlier account that an answer sending a one-time code may carry: level, chips,
// loyalty and a picture.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

class MigrateUserInfo final : public Record {
public:
    const std::string& Title() const { return title; }
    const std::string& UserLevel() const { return userLevel; }
    double UserChips() const { return userChips; }
    const std::string& Lylt() const { return lylt; }
    const std::string& UserXp() const { return userXp; }
    const std::string& Img() const { return img; }

    /// Nothing for a missing node or one without entries.
    static std::shared_ptr<MigrateUserInfo> Parse(const Json& node);
    static std::shared_ptr<MigrateUserInfo> Parse(const std::string& text);

private:
    std::string title, userLevel;
    double userChips = 0;
    std::string lylt, userXp, img;
};

} // namespace hv
