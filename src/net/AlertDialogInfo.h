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
    static std::shared_ptr<AlertDialogInfo> Parse(const Json& node);
    static std::shared_ptr<AlertDialogInfo> ParseFromJSONMessage(std::string_view text);
    /// The alert of a finished transfer: the server's for a 200, a local one for an HTTP failure; then the callback.
    static std::shared_ptr<AlertDialogInfo> GetAlertDialogInfo(const HTTPResponse* response,
                                                               AlertResponseDelegate callback);
};

/// Button captions, localised.
struct AlertButton {
    static std::string OK();
    static std::string CANCEL();
    static std::string RETRY();
    static std::string CONTINUE();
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
} // namespace AlertMessageType

/// Result codes the REST client acts on.
namespace AlertMessageCode {
inline constexpr const char* SYSTEM_FAIL = "1001";
inline constexpr const char* AUTH_FAIL = "1002";
inline constexpr const char* UNABLE_TO_REACH_SERVER = "1100";
inline constexpr const char* DIRECT_PROCESS = "1043";
inline constexpr const char* SERVER_MAINTENANCE = "0503";
} // namespace AlertMessageCode

/// Button commands the REST client acts on.
namespace AlertButtonCommand {
inline constexpr const char* NONE = "";
inline constexpr const char* AUTO_LOGIN = "AUTOLOGIN";
inline constexpr const char* LOGIN = "LOGIN";
inline constexpr const char* CLOSE = "CLOSE";
inline constexpr const char* RETRY = "RETRY";
} // namespace AlertButtonCommand

/// A text of the table, or its key when no engine runs.
std::string NetText(std::string_view key);

} // namespace hv
