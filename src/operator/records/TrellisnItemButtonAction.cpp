/*
 * Reads a server-described button by hand, with the same three keys as the record's Describe, so
 * change both together.
 */
#include "operator/records/TrellisnItemButtonAction.h"

namespace hv {

std::shared_ptr<TrellisnItemButtonAction> TrellisnItemButtonAction::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto action = std::make_shared<TrellisnItemButtonAction>();
    action->Name = node["name"].Text();
    action->Enabled = node["enabled"].Bool();
    action->Command = node["command"].Text();
    return action;
}

} // namespace hv
