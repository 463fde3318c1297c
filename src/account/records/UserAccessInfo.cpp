/*
 * Reads the play mode, the access mode and the list of selectable modes, and saves what it finds
 * in PlayerPrefs under separate keys. The selectable modes also go into UserProperty for the
 * running session. Blocks that are missing or name no mode leave the saved values alone.
 */
#include "account/records/UserAccessInfo.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/Log.h"
#include <algorithm>
#include <cctype>

namespace hv {

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

/// A mode block stores its name under `key` unless it names no mode.
std::shared_ptr<UserAccessOrPlayMode> ReadMode(const Json& block, const char* key, bool logIt) {
    // Without this check a block lacking "mode" would come back with the default SOC, which would
    // then be stored as if the server had sent it.
    if (!block.Has("mode")) return nullptr;
    auto mode = UserAccessOrPlayMode::JSONToUserAccessOrPlayMode(block.Dump());
    // A block with an unknown mode is still returned, message included, but the mode saved earlier
    // stays.
    if (!mode || mode->Mode == UserPlayMode::NONE) return mode;
    if (logIt) LogInfo("account", "Response Play Mode : {}", ToString(mode->Mode));
    PlayerPrefs::SetString(key, ToString(mode->Mode));
    return mode;
}

} // namespace

std::shared_ptr<UserAccessOrPlayMode> UserAccessOrPlayMode::JSONToUserAccessOrPlayMode(const std::string& text) {
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto record = std::make_shared<UserAccessOrPlayMode>();
    record->Message = node["message"].Text();
    if (!node.Has("mode")) return record;
    std::string name = Upper(node["mode"].Text());
    // The member starts as SOC, so without this reset an unknown name would pass for SOC. The loop
    // then compares the upper-cased name with each mode's ToString text.
    record->Mode = UserPlayMode::NONE;
    for (UserPlayMode mode : {UserPlayMode::SOC, UserPlayMode::RMG, UserPlayMode::FAN})
        if (ToString(mode) == name) record->Mode = mode;
    return record;
}

std::shared_ptr<UserAccessInfo> UserAccessInfo::ToJson(const std::string& text) {
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<UserAccessInfo>();
    info->UserAccOrPlayMode = ReadMode(node["playMode"], Constants::USER_PLAY_MODE, true);
    info->UserAccessMode = ReadMode(node["accessMode"], Constants::USER_ACCESS_MODE, false);
    // A missing or empty list skips the whole step, so the modes known from before remain in
    // UserProperty and PlayerPrefs.
    std::vector<Json> modes = node["availableMode"].Elements();
    if (!modes.empty()) {
        std::vector<std::string> names;
        names.reserve(modes.size());
        for (const Json& mode : modes)
            names.push_back(mode.Text());
        UserProperty::OptionalPlayModes = std::make_shared<std::vector<std::string>>(names);
        PlayerPrefs::SetString(Constants::PLAY_MODES, node["availableMode"].Dump());
        // The move has to come last, because the shared list above is copied from the same vector.
        info->OptionalPlayModes = std::move(names);
    }
    return info;
}

} // namespace hv
