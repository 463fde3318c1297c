/*
 * Builds the older error block from JSON, from the outer record down to the action and its value.
 * Each level returns null for a node without members, so callers must test the nested pointers as
 * well as the record itself.
 */
#include "messages/ErrorMessageInfo.h"

namespace hv {

std::shared_ptr<ErrorMessageActionValueInfo> ErrorMessageActionValueInfo::ToJson(std::string_view text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<ErrorMessageActionValueInfo>();
    info->Msgs = node["msgs"].OptionalText();
    return info;
}

std::shared_ptr<ErrorMessageActionInfo> ErrorMessageActionInfo::ToJson(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<ErrorMessageActionInfo>();
    info->Button = node["button"].OptionalText();
    info->Command = node["command"].OptionalText().value_or("");
    // The value parser takes text, so the node is written back to JSON and parsed again. Without a
    // "value" it gets an empty string and returns null.
    info->Value = ErrorMessageActionValueInfo::ToJson(node.Has("value") ? node["value"].Dump() : std::string());
    return info;
}

std::shared_ptr<ErrorMessageInfo> ErrorMessageInfo::Parse(std::string_view text) {
    if (text.empty()) return nullptr;
    return Parse(Json::Parse(text));
}

std::shared_ptr<ErrorMessageInfo> ErrorMessageInfo::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<ErrorMessageInfo>();
    info->Code = node["code"].OptionalText();
    info->Value = node["value"].OptionalText();
    info->Ref_id = node["ref_id"].OptionalText();
    if (node.Has("actions")) info->Actions = ErrorMessageActionInfo::ToJson(node["actions"]);
    info->Title = node["title"].OptionalText();
    // Keeps an absent list apart from an empty one: without "msg" Message stays unset, while an
    // empty array gives a vector with no lines.
    if (node["message"].Has("msg")) {
        std::vector<std::string> lines;
        for (auto& line : node["message"]["msg"].Elements())
            lines.push_back(line.Text());
        info->Message = std::move(lines);
    }
    return info;
}

} // namespace hv
