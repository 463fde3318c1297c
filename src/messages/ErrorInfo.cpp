/*
 * Parsers for the small error records. The text overloads reject empty input before parsing and
 * pass the node on, so the member rules live in the node overloads; ErrorInfo has only the text
 * form.
 */
#include "messages/ErrorInfo.h"

namespace hv {

std::shared_ptr<ErrorInfo> ErrorInfo::ToJson(std::string_view text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<ErrorInfo>();
    info->type = node["type"].OptionalText();
    info->msg = node["msg"].OptionalText();
    return info;
}

std::shared_ptr<ErrorMessage> ErrorMessage::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    return Parse(Json::Parse(text));
}

std::shared_ptr<ErrorMessage> ErrorMessage::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto error = std::make_shared<ErrorMessage>();
    error->type = node["type"].OptionalText();
    // Here "msg" is a nested object, where ErrorInfo reads it as plain text. One without members
    // leaves msg null, but the record is still returned with its type.
    error->msg = ErrorMessageInfo::Parse(node["msg"]);
    return error;
}

std::shared_ptr<ErrorMessageInfo> ErrorMsgInfo::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    return Parse(Json::Parse(text));
}

std::shared_ptr<ErrorMessageInfo> ErrorMsgInfo::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<ErrorMessageInfo>();
    // Only these two are filled; reference id, title, actions and message lines stay unset even if
    // the node has them.
    info->Code = node["code"].OptionalText();
    info->Value = node["value"].OptionalText();
    return info;
}

} // namespace hv
