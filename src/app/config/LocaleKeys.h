#pragma once
// Keys of the localisation table that the framework and its neighbours show. A key is the member's name unless
// it says otherwise.
namespace hv {

struct LocaleKeys {
    static constexpr const char* INVALID_RESPONSE = "ERROR_INVALID_RESPONSE";
    static constexpr const char* SERVER_MAINTENANCE = "COMMON_LABEL_SERVER_MAINTENANCE";
    static constexpr const char* CONTINUE_AS_GUEST = "CONTINUE_AS_GUEST_BTN";
    static constexpr const char* EXIT_THE_APP = "EXIT_THE_APP";
    static constexpr const char* ERROR_NETWORK_OFFLINE = "ERROR_NETWORK_OFFLINE";
    static constexpr const char* WARNING_RECONNECTING = "WARNING_RECONNECTING";
    static constexpr const char* ALERT_BUTTON_OK = "ALERT_BUTTON_OK";
    static constexpr const char* ALERT_BUTTON_CONTINUE = "ALERT_BUTTON_CONTINUE";
    static constexpr const char* ALERT_BUTTON_CANCEL = "ALERT_BUTTON_CANCEL";
    static constexpr const char* ALERT_BUTTON_RETRY = "ALERT_BUTTON_RETRY";
};

} // namespace hv
