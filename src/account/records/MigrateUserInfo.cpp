/*
 * Reads the earlier account's summary from a node, or from text that is parsed and passed on to
 * the node form. Chips become a number, while level and experience stay text and need converting
 * before any arithmetic.
 */
#include "account/records/MigrateUserInfo.h"

namespace hv {

std::shared_ptr<MigrateUserInfo> MigrateUserInfo::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<MigrateUserInfo>();
    info->title = node["title"].Text();
    info->userLevel = node["userLevel"].Text();
    info->userChips = node["userChips"].Number();
    info->lylt = node["lylt"].Text();
    info->userXp = node["userXp"].Text();
    info->img = node["img"].Text();
    return info;
}

std::shared_ptr<MigrateUserInfo> MigrateUserInfo::Parse(const std::string& text) {
    return text.empty() ? nullptr : Parse(Json::Parse(text));
}

} // namespace hv
