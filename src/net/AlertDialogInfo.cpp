/*
 * Builds the data behind alert dialogs from server JSON, from HTTP failures and from local text.
 * GetAlertDialogInfo starts from a response: a 200 is searched for an alert by FromAnswer, and
 * other statuses become a local error. Parsing runs from the dialog to its message to its buttons,
 * and null means there is nothing to show. The callback is attached last, once a dialog exists.
 */
#include "net/AlertDialogInfo.h"

#include "engine/Texts.h"
#include "net/HTTPResponse.h"

#include <fmt/format.h>

namespace hv {

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusInternal = 500;
// Statuses reported as an unreachable server; 500 has a text of its own.
constexpr int kUnreachableStatuses[] = {400, 404, 408, 503};

// Makes an error dialog without server data, with a single OK button that carries no command.
std::shared_ptr<AlertDialogInfo> LocalError(const std::string& code, const std::string& text) {
    auto info = std::make_shared<AlertDialogInfo>();
    info->type = AlertMessageType::ERROR;
    info->message = std::make_shared<AlertMessage>();
    info->message->Code = code;
    info->message->Value = text;
    info->message->Actions.emplace_back(AlertButton::OK(), AlertButtonCommand::NONE);
    return info;
}

bool IsUnreachable(int status) {
    for (int s : kUnreachableStatuses)
        if (s == status) return true;
    return false;
}

} // namespace

std::string NetText(std::string_view key) { return Text(key); }

// An element without members gives no action, and AlertMessage::Parse leaves it out. Missing
// button and command texts become empty.
std::optional<AlertDialogAction> AlertDialogAction::Parse(const Json& node) {
    if (!node.HasMembers()) return std::nullopt;
    AlertDialogAction action;
    action.Button = node["button"].IsPresent() ? node["button"].Text() : "";
    action.Command = node["command"].IsPresent() ? node["command"].Text() : "";
    // A button counts as enabled unless the server says otherwise.
    action.Enabled = node.Has("enabled") ? node["enabled"].Bool() : true;
    if (node.Has("acont")) action.Content = node["acont"];
    for (auto& value : node["value"].Elements())
        action.Values.push_back(value.Text());
    return action;
}

std::shared_ptr<AlertMessage> AlertMessage::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    return Parse(Json::Parse(text));
}

// Reads a message object; null unless it is an object with members.
std::shared_ptr<AlertMessage> AlertMessage::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto message = std::make_shared<AlertMessage>();
    auto text = [&node](const char* key) { return node[key].IsPresent() ? node[key].Text() : std::string(); };
    // The whole node is kept as text, which ToString later returns in place of its own summary.
    message->mJSONData = node.Dump();
    message->Code = text("code");
    message->Value = text("value");
    message->Email = text("email");
    for (auto& line : node["msg"].Elements())
        message->MessageList.push_back(line.Text());
    message->Ref_id = text("ref_id");
    message->OTP = text("otp");
    for (auto& element : node["actions"].Elements())
        if (auto action = AlertDialogAction::Parse(element)) message->Actions.push_back(std::move(*action));
    // A dialog needs a way out: when the server names no usable action, an OK button without a
    // command is added.
    if (message->Actions.empty()) message->Actions.emplace_back(AlertButton::OK(), AlertButtonCommand::NONE);
    message->Title = text("title");
    if (node["data"].IsObject()) message->Data = node["data"];
    return message;
}

std::string AlertMessage::ToString() const {
    // Messages built locally have no JSON text, so they get the formatted summary below.
    if (!mJSONData.empty()) return mJSONData;
    std::string actions;
    for (auto& action : Actions)
        actions += fmt::format("[{}:{}]", action.Button, action.Command);
    return fmt::format("[AlertMessage: Code={}, Value={}, Ref_id={}, Actions={}, Title={}]", Code, Value, Ref_id,
                       actions, Title);
}

std::shared_ptr<AlertDialogInfo> AlertDialogInfo::GetSimpleAlertDialog(const std::string& text,
                                                                       const std::string& title) {
    return GetSimpleAlertWithActions(text, title, {}, {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::NONE)});
}

std::shared_ptr<AlertDialogInfo> AlertDialogInfo::GetSimpleAlertDialogWithCallback(const std::string& text,
                                                                                   const std::string& title,
                                                                                   AlertResponseDelegate callback) {
    return GetSimpleAlertWithActions(text, title, std::move(callback),
                                     {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::NONE)});
}

// Both simple dialogs above end up here. At least one action is required, otherwise the result is
// null.
std::shared_ptr<AlertDialogInfo>
AlertDialogInfo::GetSimpleAlertWithActions(const std::string& text, const std::string& title,
                                           AlertResponseDelegate callback,
                                           const std::vector<AlertDialogAction>& actions) {
    if (actions.empty()) return nullptr;
    auto info = std::make_shared<AlertDialogInfo>();
    info->message = std::make_shared<AlertMessage>();
    info->message->Value = text;
    info->message->Title = title;
    // Actions beyond kMaxLocalActions are dropped from the end of the list, so the important ones
    // belong first.
    for (size_t i = 0; i < actions.size() && i < kMaxLocalActions; ++i)
        info->message->Actions.push_back(actions[i]);
    info->actionCB = std::move(callback);
    return info;
}

std::shared_ptr<AlertDialogInfo> AlertDialogInfo::GetAlertDialogInfoFromJson(std::string_view text) {
    if (text.empty()) return nullptr;
    return ParseFromJSONData(text);
}

std::shared_ptr<AlertDialogInfo> AlertDialogInfo::ParseFromJSONData(std::string_view text) {
    return FromAnswer(Json::Parse(text));
}

// Finds the alert inside an answer. The node is taken by value because it is replaced by its inner
// part while unwrapping.
std::shared_ptr<AlertDialogInfo> AlertDialogInfo::FromAnswer(Json node) {
    if (!node.IsPresent()) return nullptr;
    // Wrappers come off in this order, each if present: {"alert": {"error": {"type": "X"}}} ends
    // at {"type": "X"}. An "alert" inside an "error" would not be unwrapped.
    if (node.Has("alert")) node = node["alert"];
    if (node.Has("error")) node = node["error"];
    // The type marks an alert; an ordinary answer has none and gives null.
    if (node["type"].Text().empty() || !node["type"].IsPresent()) return nullptr;
    return Parse(node);
}

std::shared_ptr<AlertDialogInfo> AlertDialogInfo::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<AlertDialogInfo>();
    if (node.Has("type")) info->type = node["type"].Text();
    // The message stays null when it is absent or has no members, so check it apart from the
    // dialog.
    if (node.Has("message")) info->message = AlertMessage::Parse(node["message"]);
    if (node.Has("aid")) info->aId = node["aid"].Text();
    return info;
}

// Here the text is the message itself, with no wrapper and no type. The dialog can exist with a
// null message, for example when the JSON is an array.
std::shared_ptr<AlertDialogInfo> AlertDialogInfo::ParseFromJSONMessage(std::string_view text) {
    Json node = Json::Parse(text);
    if (!node.IsPresent()) return nullptr;
    auto info = std::make_shared<AlertDialogInfo>();
    info->message = AlertMessage::Parse(node);
    return info;
}

// For a 200, null means the answer holds no alert, and the callback is then dropped. Any other
// status gives a dialog.
std::shared_ptr<AlertDialogInfo> AlertDialogInfo::GetAlertDialogInfo(const HTTPResponse* response,
                                                                     AlertResponseDelegate callback) {
    if (!response) return nullptr;
    std::shared_ptr<AlertDialogInfo> info;
    int status = response->httpStatusCode;
    if (status == kStatusOk) {
        // Uses the JSON already parsed for the response when there is one, and parses the raw text
        // otherwise.
        info = response->responseJson.IsPresent() ? FromAnswer(response->responseJson)
                                                  : ParseFromJSONData(response->responseData);
        if (!info) return nullptr;
    } else if (status == kStatusInternal) {
        // Shares its code with the unreachable case below; the text is what differs.
        info = LocalError(AlertMessageCode::UNABLE_TO_REACH_SERVER, NetText("ERR_HTTP_SERVER_INTERNAL"));
    } else if (IsUnreachable(status)) {
        info = LocalError(AlertMessageCode::UNABLE_TO_REACH_SERVER, NetText("ERR_HTTP_SERVER_UNABLE_TO_REACH"));
    } else {
        // Any status not listed, such as 401, shows the response's own error text.
        info = LocalError(AlertMessageCode::SYSTEM_FAIL, response->httpErrorText);
    }
    info->actionCB = std::move(callback);
    return info;
}

} // namespace hv
