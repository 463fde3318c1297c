/*
 * Builds the guest offer from a Json node; the text form parses its input and then takes the same
 * path. Every list is either absent or has at least one entry, so a reader who finds one present
 * may take its first element.
 */
#include "account/records/GuestUserContent.h"

namespace hv {

namespace {

// Anything but an array, a lone string included, counts as no lines. Entries are not filtered, so
// positions match those in the JSON.
std::optional<std::vector<std::string>> Lines(const Json& node) {
    if (!node.IsArray() || node.Count() == 0) return std::nullopt;
    std::vector<std::string> lines;
    for (const Json& item : node.Elements())
        lines.push_back(item.Text());
    return lines;
}

} // namespace

std::shared_ptr<GusetUserButtonAction> GusetUserButtonAction::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto action = std::make_shared<GusetUserButtonAction>();
    action->Text = node["text"].Text();
    action->Command = node["cmd"].Text();
    return action;
}

std::shared_ptr<GuestUserContent> GuestUserContent::Parse(const Json& node) {
    if (!node.HasMembers()) return nullptr;
    auto content = std::make_shared<GuestUserContent>();
    content->Messages = Lines(node["msg"]);
    content->Descriptions = Lines(node["desc"]);
    content->HeadMessage = Lines(node["head"]);
    content->HeadMessageDesc = Lines(node["hText"]);
    // An entry without members is kept as a null pointer, so [{"cmd": "LOGIN"}, {}] gives two
    // elements, the second null. Readers must test each one.
    if (Json buttons = node["btns"]; buttons.IsArray() && buttons.Count() > 0) {
        auto& list = content->Buttons.emplace();
        for (const Json& item : buttons.Elements())
            list.push_back(GusetUserButtonAction::Parse(item));
    }
    if (node.Has("chips")) content->Chips = node["chips"].Text();
    return content;
}

std::shared_ptr<GuestUserContent> GuestUserContent::Parse(const std::string& json) {
    return json.empty() ? nullptr : Parse(Json::Parse(json));
}

} // namespace hv
