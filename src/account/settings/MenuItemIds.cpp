#include "account/settings/MenuItemIds.h"
#include <array>

namespace hv {

namespace {
constexpr std::array<std::string_view, 25> kNames = {
    "none",        "support", "sound",  "pushnotif", "logout",   "bgsound", "GUST",
    "EAL",         "EA",      "FB",     "settings",  "register", "login",   "authenticate_now",
    "device_code", "tos",     "lemail", "selfex",    "selfexd",  "clsacct", "cngpwd",
    "rg",          "APL",     "prp",    "faq"};
} // namespace

SettingsItemIds SettingsItemFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<SettingsItemIds>(i);
    return SettingsItemIds::none;
}

} // namespace hv
