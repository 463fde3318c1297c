/*
 * Spreads the lobby part of a sign-in answer over global state: its text goes to RtsManager and
 * its content paths overwrite members of Constants. An answer without a usable "ld" object changes
 * nothing.
 */
#include "account/records/LobbyDataInfo.h"
#include "app/config/Constants.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"
#include "net/rts/RtsManager.h"
#include <algorithm>
#include <cctype>
#include <utility>

namespace hv {

void LobbyDataInfo::SetLobbyResponse(const std::string& text) {
    Json answer = Json::Parse(text);
    if (!answer.IsObject() || !answer.HasMembers()) return;
    const Json& lobby = answer["ld"];
    if (!lobby.IsObject() || !lobby.HasMembers()) return;
    // Stored before the paths are looked at, so lobby data without "s3uri" still reaches the
    // real-time layer.
    RtsManager::LobbyData = lobby.Dump();
    if (!lobby.Has("s3uri")) return;
    const Json& paths = lobby["s3uri"];
    const std::pair<const char*, std::string*> kPaths[] = {
        {"dn", &Constants::S3_ROOT},
        {"fl", &Constants::FOLDER_PATH},
        {"av", &Constants::METHOD_AVATAR},
        {"te", &Constants::METHOD_TROPHY},
        {"tp", &Constants::METHOD_TROPHY_PREVIEW},
        {"pl", &Constants::METHOD_PLAYER},
        {"mar", &Constants::METHOD_MARKET},
        {"sprt", &Constants::METHOD_SPORTS},
        {"sppro", &Constants::METHOD_SPORTS_PROFILE},
        {"purl", &Constants::METHOD_PURCHASE},
    };
    // A path whose key is missing keeps its current value.
    for (auto [key, path] : kPaths)
        if (paths.Has(key)) *path = paths[key].Text();
    // The jersey pictures of the player's current sport: the first entry whose key names it.
    for (const Json& entry : paths["tjp"].Elements()) {
        std::string key = entry["key"].Text();
        // Only the key is raised to upper case, so a match relies on CurrentSportName giving upper
        // case too: "nfl_home" becomes "NFL_HOME", which contains "NFL".
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
        if (key.find(UserProperty::CurrentSportName()) == std::string::npos) continue;
        Constants::METHOD_JERSEY = entry["value"].Text();
        // The first match wins; with no match METHOD_JERSEY stays as it was.
        break;
    }
}

} // namespace hv
