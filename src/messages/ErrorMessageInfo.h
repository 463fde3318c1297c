#pragma once
// The older error block that the authentication service may send under "error" of its answer, beside the alert
// format that the player sees. The answer keeps it; no screen shows it.
//
//   {"code": "1002", "value": "text", "ref_id": "..", "title": "..",
//    "actions": {"button": "OK", "command": "", "value": {"msgs": ".."}},   one object, not a list
//    "message": {"msg": ["line", "line"]}}
// Members that are absent read as nothing; an action's command reads as "" when absent.
#include "base/Json.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct ErrorMessageActionValueInfo {
    std::optional<std::string> Msgs;
    /// Nothing for text that is not JSON or an object without members.
    static std::shared_ptr<ErrorMessageActionValueInfo> ToJson(std::string_view text);
};

struct ErrorMessageActionInfo {
    std::optional<std::string> Button;
    std::string Command;
    std::shared_ptr<ErrorMessageActionValueInfo> Value;
    /// Nothing for an absent node or one without members.
    static std::shared_ptr<ErrorMessageActionInfo> ToJson(const Json& node);
};

struct ErrorMessageInfo {
    std::optional<std::string> Code;
    std::optional<std::string> Value;
    std::optional<std::string> Ref_id;
    std::shared_ptr<ErrorMessageActionInfo> Actions;
    std::optional<std::string> Title;
    std::optional<std::vector<std::string>> Message; // the lines of "message"."msg"; nothing without them

    static std::shared_ptr<ErrorMessageInfo> Parse(std::string_view text);
    /// Nothing for an absent node or one without members.
    static std::shared_ptr<ErrorMessageInfo> Parse(const Json& node);
};

} // namespace hv
