/*
 * Builds the answers that routes return, all of them through Ok, which dumps a JSON body into a
 * status 200 answer. Alerts, notices and the fixed session and maintenance answers share the
 * object made by AlertJson, while Error replaces the status afterwards.
 */
#include "backend/Answer.h"

namespace hv {

namespace {
constexpr std::string_view kOkCaption = "OK";
} // namespace

Answer Answer::Ok(const Json& body) {
    Answer answer;
    answer.body = body.Dump();
    return answer;
}

Answer Answer::Empty() { return Ok(Json::MakeObject()); }

Answer Answer::Error(int status, std::string_view message) {
    Json body = Json::MakeObject();
    body.SetText("error", message);
    Answer answer = Ok(body);
    answer.status = status;
    return answer;
}

// Nests from the inside out: button, action list, message, alert, root. Callers reach in through
// ["alert"]["message"] to add members or replace the actions, so that path must stay.
Json Answer::AlertJson(std::string_view code, std::string_view text, std::string_view command, std::string_view type) {
    Json action = Json::MakeObject();
    action.SetText("button", kOkCaption).SetText("command", command);
    Json actions = Json::MakeArray();
    actions.Push(action);
    Json message = Json::MakeObject();
    message.SetText("code", code).SetText("value", text).Set("actions", actions);
    Json alert = Json::MakeObject();
    alert.SetText("type", type).Set("message", message);
    Json root = Json::MakeObject();
    root.Set("alert", alert);
    return root;
}

Answer Answer::Alert(std::string_view code, std::string_view text, std::string_view command) {
    return Ok(AlertJson(code, text, command));
}

Answer Answer::Notice(std::string_view code, std::string_view text) {
    return Ok(AlertJson(code, text, alertcommand::kNone, "message"));
}

Answer Answer::SessionLost() {
    // The AUTOLOGIN command on the button is what tells the client to sign in again by itself.
    return Alert(alertcode::kAuthFail, "Your session has ended.", alertcommand::kAutoLogin);
}

Answer Answer::Maintenance() {
    return Alert(alertcode::kMaintenance, "The casino is closed for maintenance. Please come back soon.");
}

} // namespace hv
