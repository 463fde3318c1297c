#pragma once
// Small error records of the same older family as ErrorMessageInfo, which no answer uses today: a type with a text
// (ErrorInfo), a type with a message block (ErrorMessage, and its twin ErrorMsg), and a bare code and text
// (ErrorMsgInfo). Their parsers take JSON text or a node; absent members read as nothing.
#include "base/Json.h"
#include "messages/ErrorMessageInfo.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct ErrorInfo {
    std::optional<std::string> type;
    std::optional<std::string> msg;
    /// Nothing for empty text or a node without members.
    static std::shared_ptr<ErrorInfo> ToJson(std::string_view text);
};

struct ErrorMessage {
    std::optional<std::string> type;
    std::shared_ptr<ErrorMessageInfo> msg; // the "msg" object
    static std::shared_ptr<ErrorMessage> Parse(std::string_view text);
    static std::shared_ptr<ErrorMessage> Parse(const Json& node);
};

/// The same record under its other name.
struct ErrorMsg : ErrorMessage {
    static std::shared_ptr<ErrorMessage> Parse(std::string_view text) { return ErrorMessage::Parse(text); }
    static std::shared_ptr<ErrorMessage> Parse(const Json& node) { return ErrorMessage::Parse(node); }
};

struct ErrorMsgInfo {
    /// An ErrorMessageInfo with only its code and text.
    static std::shared_ptr<ErrorMessageInfo> Parse(std::string_view text);
    static std::shared_ptr<ErrorMessageInfo> Parse(const Json& node);
};

} // namespace hv
