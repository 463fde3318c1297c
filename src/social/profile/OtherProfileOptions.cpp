/*
 * Turns the option blocks of a profile answer, and the button action nested in them, into records.
 * A missing node gives null rather than an empty record, so callers can tell "not offered" from
 * "offered but disabled".
 */
#include "social/profile/OtherProfileOptions.h"

namespace hv {

std::shared_ptr<TrellisnItemButtonAction> TrellisnItemButtonAction::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto action = std::make_shared<TrellisnItemButtonAction>();
    action->Name = node["name"].OptionalText();
    action->Enabled = node["enabled"].Bool();
    action->Command = node["command"].OptionalText();
    return action;
}

std::shared_ptr<OtherProfileOptions> OtherProfileOptions::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto option = std::make_shared<OtherProfileOptions>();
    option->ID = node["id"].OptionalText();
    option->Title = node["title"].OptionalText();
    option->BtnTxt = node["btnTxt"].OptionalText();
    option->Status = node["status"].OptionalText();
    option->Game = node["game"].OptionalText();
    option->Value = node["value"].OptionalText();
    option->Enabled = node["enabled"].Bool();
    // Null when the block has no "action", so a reader has to test this pointer separately from
    // the block itself.
    option->Signout = TrellisnItemButtonAction::Parse(node["action"]);
    return option;
}

} // namespace hv
