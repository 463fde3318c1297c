#pragma once
// Alerts: every message box, from the server or built here, is one AlertDialogInfo: a type, a message with its
// buttons, and a callback that gets the same object back with the pressed button's command.
//
// Server format (all keys optional but "type"; scalars are read as text):
//   {"alert": {"error": {"type": "error", "aid": "..", "message": {"code": "1002", "value": "text", "title": "..",
//     "msg": ["line"], "ref_id": "..", "otp": "..", "email": "..", "data": {..},
//     "actions": [{"button": "OK", "command": "", "value": ["x"], "enabled": true, "acont": {..}}]}}}}
// The "alert" and "error" wrappers are each optional. An object without a non-empty "type" is no alert.
#include "base/Json.h"
#include "base/Value.h"
#include "engine/Callback.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct HTTPResponse;
class AlertDialogInfo;

using AlertResponseDelegate = Callback<const std::shared_ptr<AlertDialogInfo>&>;

/// One button.
class AlertDialogAction {
public:
    AlertDialogAction() = default;
    AlertDialogAction(std::string button, std::string command, std::vector<std::string> values = {})
        : Button(std::move(button)), Command(std::move(command)), Values(std::move(values)) {}
    /// Nothing for an absent node or one without members.
    static std::optional<AlertDialogAction> Parse(const Json& node);

    std::string Button;
    std::string Command;             // "" means no command
    std::vector<std::string> Values; // empty when the server gave none
    bool Enabled = true;
    Json Content; // "acont" as received
};

/// The text, heading, code and buttons of an alert.
class AlertMessage {
public:
    /// Nothing for an absent node or one without members. A parsed message always has a button: OK with no command
    /// when the server gave none. The server's list is kept whole.
    static std::shared_ptr<AlertMessage> Parse(const Json& node);
    static std::shared_ptr<AlertMessage> Parse(std::string_view text);
    /// The message as received, or a bracketed summary for a local one.
    std::string ToString() const;

    std::string Code;
    std::string Value;
    std::vector<std::string> MessageList;
    std::string Title; // empty: the default heading
    std::string Ref_id;
    std::vector<AlertDialogAction> Actions;
    Json Data;
    std::string OTP;
    std::string Email;
    std::string mJSONData; // empty for local messages
};

class AlertDialogInfo final : public Record {
public:
    static constexpr int kToastSeconds = 1;
    static constexpr size_t kMaxLocalActions = 2;

    int instanceId = 0;
    int timer = kToastSeconds;
    std::string type; // an AlertMessageType value; empty for local alerts
    std::shared_ptr<AlertMessage> message;
    std::string command;
    std::string inputText;
    AlertResponseDelegate actionCB;
    Json data;
    std::string aId;
    std::vector<std::string> Values;

    /// A pop-up that stands for the alert and has one way out runs the first button: its command and values become
    /// the alert's. Nothing without buttons.
    void TakeFirstAction() {
        if (!message || message->Actions.empty()) return;
        command = message->Actions.front().Command;
        Values = message->Actions.front().Values;
    }

    // Local alerts.
    static std::shared_ptr<AlertDialogInfo> GetSimpleAlertDialog(const std::string& text,
                                                                 const std::string& title = {});
    static std::shared_ptr<AlertDialogInfo>
    GetSimpleAlertDialogWithCallback(const std::string& text, const std::string& title, AlertResponseDelegate callback);
    /// Nothing when there are no actions; keeps the first two.
    static std::shared_ptr<AlertDialogInfo> GetSimpleAlertWithActions(const std::string& text, const std::string& title,
                                                                      AlertResponseDelegate callback,
                                                                      const std::vector<AlertDialogAction>& actions);

    // Server alerts.
    static std::shared_ptr<AlertDialogInfo> GetAlertDialogInfoFromJson(std::string_view text);
    static std::shared_ptr<AlertDialogInfo> ParseFromJSONData(std::string_view text);
    /// The same from an answer already parsed.
    static std::shared_ptr<AlertDialogInfo> FromAnswer(Json node);
    static std::shared_ptr<AlertDialogInfo> Parse(const Json& node);
    static std::shared_ptr<AlertDialogInfo> ParseFromJSONMessage(std::string_view text);
    /// The alert of a finished transfer: the server's for a 200, a local one for an HTTP failure; then the callback.
    static std::shared_ptr<AlertDialogInfo> GetAlertDialogInfo(const HTTPResponse* response,
                                                               AlertResponseDelegate callback);
};

/// A text of the table, or its key when no engine runs.
std::string NetText(std::string_view key);

/// Button captions, localised.
struct AlertButton {
    static std::string OK() { return NetText("ALERT_BUTTON_OK"); }
    static std::string CANCEL() { return NetText("ALERT_BUTTON_CANCEL"); }
    static std::string CONTINUE() { return NetText("ALERT_BUTTON_CONTINUE"); }
    static std::string RETRY() { return NetText("ALERT_BUTTON_RETRY"); }
    static std::string DONE() { return NetText("ALERT_BUTTON_DONE"); }
    static std::string BACKGROUND() { return NetText("ALERT_BUTTON_BACKGROUND"); }
    static std::string BACK() { return NetText("ALERT_BUTTON_BACK"); }
    static std::string EXIT() { return NetText("ALERT_BUTTON_EXIT"); }
    static std::string RELOAD() { return NetText("ALERT_BUTTON_RELOAD"); }
    static std::string CHANGE_INSTANCE() { return NetText("ALERT_BUTTON_CHANGE_INSTANCE"); }
    static std::string CONTINUE_AS_GUEST() { return NetText("CONTINUE_AS_GUEST_BTN"); }
    static std::string ALLOW() { return NetText("ALLOW"); }
    static std::string DONT_ALLOW() { return NetText("DONT_ALLOW"); }
    static std::string CANCEL_CAPS() { return NetText("COMMON_BUTTON_CANCEL_CAPS"); }
    static std::string CONTINUE_CAPS() { return NetText("ALERT_BUTTON_CONTINUE_CAPS"); }
};

/// Alert types.
namespace AlertMessageType {
inline constexpr const char* ERROR = "error";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* NOTIFICATION = "notification";
inline constexpr const char* TOAST = "toast";
inline constexpr const char* PASSWORD = "password";
inline constexpr const char* INPUT = "input";
inline constexpr const char* EMAIL = "email";
inline constexpr const char* GAMEMODE_FANTASY = "gm_fantasy";
inline constexpr const char* GAMEMODE_SOCIAL = "gm_social";
inline constexpr const char* GAMEMODE_REAL = "gm_real";
inline constexpr const char* CHIP_PURCHASE_THANKS = "chipPurchaseThanks";
} // namespace AlertMessageType

/// Result codes of alert messages.
namespace AlertMessageCode {
inline constexpr const char* SYSTEM_FAIL = "1001";
inline constexpr const char* AUTH_FAIL = "1002";
inline constexpr const char* PURCHASE_FAIL = "1003";
inline constexpr const char* APP_SYSTEM_FAIL = "1004";
inline constexpr const char* APP_AUTH_FAIL = "1005";
inline constexpr const char* LOCATION_AUTH_FAIL = "1020";
inline constexpr const char* UNABLE_TO_REACH_SERVER = "1100";
inline constexpr const char* GAME_JOIN = "1006";
inline constexpr const char* FORGOT_PASSWORD = "1007";
inline constexpr const char* APP_INSTALL = "1009";
inline constexpr const char* SIDE_BET_ACCEPT = "1010";
inline constexpr const char* ADD_CHIPS_SUCCESS = "1021";
inline constexpr const char* THANKS_EMAIL = "1026";
inline constexpr const char* MOVE_TO_SLOTS = "1053";
inline constexpr const char* REDIRECTION = "1030";
inline constexpr const char* AGE_VERIFICATION = "1031";
inline constexpr const char* SELF_EXCLUDE_CONFIRMATION = "1058";
inline constexpr const char* FREE_SPIN_PENDING = "1081";
inline constexpr const char* ENABLE_LOCATION_ACCESS = "1085";
inline constexpr const char* SERVER_MAINTENANCE = "0503";
inline constexpr const char* OTP_SENT = "1032";
inline constexpr const char* OTP_FAIL = "1033";
inline constexpr const char* LINK_DEVICE = "1034";
inline constexpr const char* FORCE_ACTIVATE = "1035";
inline constexpr const char* RESEND_OTP_SUCCESS = "1036";
inline constexpr const char* GET_DEVICE_OTP_SUCCESS = "1037";
inline constexpr const char* DIRECT_PROCESS = "1043";
inline constexpr const char* USER_MIGRATE = "1044";
inline constexpr const char* USER_MIGRATE_INPUR = "1045";
inline constexpr const char* CHECK_EMAIL_NEW_USER = "1046";
inline constexpr const char* NEW_PASSWORD = "1042";
inline constexpr const char* ENTER_PASSWORD = "1039";
inline constexpr const char* NOT_VALID_PASSWORD = "1049";
inline constexpr const char* USER_BLOCKED = "1050";
inline constexpr const char* RESET_PASSOWORD = "1041";
inline constexpr const char* LOW_CREDITS = "1071";
inline constexpr const char* FREE_SPIN = "1082";
} // namespace AlertMessageCode

/// Button commands: the only list of command values; the router decides what each does.
namespace AlertButtonCommand {
inline constexpr const char* BACK = "BACK";
inline constexpr const char* CLOSE = "CLOSE";
inline constexpr const char* ACK = "ACK";
inline constexpr const char* LOGIN = "LOGIN";
inline constexpr const char* FORCE_ACTIVATE_ACCOUNT = "FORCE_ACTIVATE_ACCOUNT";
inline constexpr const char* GUEST_LOGIN = "GUEST_LOGIN";
inline constexpr const char* ADDCHIPS = "ADDCHIPS";
inline constexpr const char* BREAKTHEBANK = "BREAKTHEBANK";
inline constexpr const char* LOBBY = "LOBBY";
inline constexpr const char* SPORTSLOBBY = "SPORTSLOBBY";
inline constexpr const char* LEAGUELOBBY = "LEAGUELOBBY";
inline constexpr const char* RETRY = "RETRY";
inline constexpr const char* CONTINUE = "CONTINUE";
inline constexpr const char* CLEAR = "CLEAR";
inline constexpr const char* ALLOWGPS = "ALLOWGPS";
inline constexpr const char* DENYGPS = "DENYGPS";
inline constexpr const char* GAMESCREEN = "GAMESCREEN";
inline constexpr const char* CONNECTRts = "CONNECTRts";
inline constexpr const char* LOGINRts = "LOGINRts";
inline constexpr const char* LISTGAMES = "LISTGAMES";
inline constexpr const char* REFUND = "REFUND";
inline constexpr const char* CANCEL = "CANCEL";
inline constexpr const char* CREATEGAMES = "CREATEGAMES";
inline constexpr const char* SEARCHFILTER = "SEARCHFILTER";
inline constexpr const char* ADDFUNDS = "ADDFUNDS";
inline constexpr const char* BUYCHIPS = "BUYCHIPS";
inline constexpr const char* BACKGROUND = "BACKGROUND";
inline constexpr const char* DENYBET = "DENYBET";
inline constexpr const char* DENYBET_REGULAR = "DENYBET_REGULAR";
inline constexpr const char* DENYBET_KICK_OR_PUNT = "DENYBET_KICK_OR_PUNT";
inline constexpr const char* DENYBET_PAT = "DENYBET_PAT";
inline constexpr const char* DENYBET_POPUP_PICKS = "DENYBET_POPUP_PICKS";
inline constexpr const char* EXIT = "EXIT";
inline constexpr const char* URL = "URL";
inline constexpr const char* LOAD_URL = "LOAD_URL";
inline constexpr const char* COMPLETE = "COMPLETE";
inline constexpr const char* SWITCH_MODE_SOC = "SWITCH_MODE_SOC";
inline constexpr const char* RETRY_ASSET_DOWNLOAD = "RETRY_ASSET_DOWNLOAD";
inline constexpr const char* REFRESH = "REFRESH";
inline constexpr const char* SHOW_RESULT = "SHOW_RESULT";
inline constexpr const char* DECLINE_RESULT = "DECLINE_RESULT";
inline constexpr const char* PROCESS_GAME_JOIN = "PROCESS_GAME_JOIN";
inline constexpr const char* DECLINE_GAME_JOIN = "DECLINE_GAME_JOIN";
inline constexpr const char* CHANGE_INSTANCE = "CHANGE_INSTANCE";
inline constexpr const char* GIFT = "GIFT";
inline constexpr const char* VIP = "VIP";
inline constexpr const char* SWEEPSTAKES = "SWEEPSTAKES";
inline constexpr const char* ACTIVATE_ACCOUNT = "ACTIVATE_ACCOUNT";
inline constexpr const char* EMAIL_NOT_FOUND = "EMAIL_NOT_FOUND";
inline constexpr const char* RATEUS = "RATEUS";
inline constexpr const char* LINK = "LINK";
inline constexpr const char* AUTHENTICATE_NOW = "AUTHENTICATE_NOW";
inline constexpr const char* REGISTER = "REGISTER";
inline constexpr const char* NOTHANKS = "NOTHANKS";
inline constexpr const char* LOAD_VIEW = "LOAD_VIEW";
inline constexpr const char* VERIFY_KYC = "VERIFY_KYC";
inline constexpr const char* UPLOAD_DOC_KYC = "UPLOAD_DOC_KYC";
inline constexpr const char* POLICY_ACCEPT_KYC = "POLICY_ACCEPT_KYC";
inline constexpr const char* POPUP = "POPUP";
inline constexpr const char* FREESPINS = "FREESPINS";
inline constexpr const char* PLAYNOW = "PLAYNOW";
inline constexpr const char* SETLIMITS = "SETLIMITS";
inline constexpr const char* ENABLE_GPS = "ENABLE_GPS";
inline constexpr const char* CNCL_PURCHASE = "CNCL_PURCHASE";
inline constexpr const char* NONE = "";
inline constexpr const char* NONE_CMD = "NONE";
inline constexpr const char* AUTO_LOGIN = "AUTOLOGIN";
inline constexpr const char* LOGINFACEBOOK = "LOGIN_FB";
inline constexpr const char* LOGINAPPLE = "LOGIN_APL";
inline constexpr const char* CLEAR_USER_CACHE = "CLEARUSERCACHE";
inline constexpr const char* RETRY_Rts = "RETRYRts";
inline constexpr const char* CANCELGAME = "CANCEL";
inline constexpr const char* MARKETING = "MAR";
inline constexpr const char* FREEZE = "FRZ";
inline constexpr const char* OKAY = "OK";
inline constexpr const char* IN_APP_BROWSER_FULLSCREEN = "LOAD_IAB_FULL";
inline constexpr const char* GAME_JOIN = "GAME";
inline constexpr const char* DAILYGOAL = "DGOAL";
inline constexpr const char* SOCIAL = "SOC";
inline constexpr const char* PIGGYBANK = "PBANK";
inline constexpr const char* GLOBAL_LEADERBOARD = "GLBOARD";
inline constexpr const char* SLOT_LOBBY = "SLOTLOBBY";
inline constexpr const char* VIP_LOBBY = "VIPLOBBY";
inline constexpr const char* TERMS_OF_SERVICE = "TOS";
inline constexpr const char* IN_APP_NOTIFICATION_URL = "IAN_URL";
inline constexpr const char* REFRESH_TALLCARD = "REFRESHTALLCARD";
inline constexpr const char* CUSTOMER_SUPPORT_EMAIL = "CSEMAIL";
inline constexpr const char* RATEEMAIL = "CSRATEEMAIL";
} // namespace AlertButtonCommand

} // namespace hv
