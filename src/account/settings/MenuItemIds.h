#pragma once
// The ids of the settings menu's rows and groups, as the server sends them, and the enumeration that keys the local
// icon tables of the rows (a member's name is its id text).
#include <string_view>

namespace hv {

struct MenuItemIds {
    static constexpr const char* Support = "support";
    static constexpr const char* Sound = "sound";
    static constexpr const char* Notification = "pushnotif";
    static constexpr const char* Logout = "logout";
    static constexpr const char* Bgsound = "bgsound";
    static constexpr const char* Guest = "GUST";
    static constexpr const char* NotAuth = "EAL";
    static constexpr const char* Email = "EA";
    static constexpr const char* Facebook = "FB";
    static constexpr const char* Settings = "settings";
    static constexpr const char* Register_Btn = "register";
    static constexpr const char* AppleID_Signin = "APL";
    static constexpr const char* PRP = "prp";
    static constexpr const char* Login_Btn = "login";
    static constexpr const char* Authenticate_now_Btn = "authenticate_now";
    static constexpr const char* Logout_Btn = "logout";
    static constexpr const char* Device_code_Btn = "device_code";
    static constexpr const char* Tos_Btn = "tos";
    static constexpr const char* LEmail = "lemail";
    static constexpr const char* Self_exclusion = "selfex";
    static constexpr const char* Self_excluded = "selfexd";
    static constexpr const char* Close_real_money_account = "clsacct";
    static constexpr const char* Change_password = "cngpwd";
    static constexpr const char* Brokvale_Responsible_Gaming = "rg";
    static constexpr const char* TOS = "tos";
    static constexpr const char* FAQ = "faq";
};

enum class SettingsItemIds {
    none = 0,
    support = 1,
    sound = 2,
    pushnotif = 3,
    logout = 4,
    bgsound = 5,
    GUST = 6,
    EAL = 7,
    EA = 8,
    FB = 9,
    settings = 10,
    register_ = 11, // "register" is a keyword
    login = 12,
    authenticate_now = 13,
    device_code = 14,
    tos = 15,
    lemail = 16,
    selfex = 17,
    selfexd = 18,
    clsacct = 19,
    cngpwd = 20,
    rg = 21,
    APL = 22,
    prp = 23,
    faq = 24
};

/// The member an id text stands for (register_ for "register"); none for an unknown text.
SettingsItemIds SettingsItemFromName(std::string_view name);

} // namespace hv
