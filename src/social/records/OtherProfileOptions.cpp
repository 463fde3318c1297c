/*
 * Reads the actions offered between two players, one by one or as a list. Other records in this
 * folder call ParseList for their "friendOptions" key and rely on its telling a missing key from
 * an empty array.
 */
#include "social/records/OtherProfileOptions.h"

namespace hv {

std::shared_ptr<OtherProfileOptions> OtherProfileOptions::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto option = std::make_shared<OtherProfileOptions>();
    // OptionalText keeps a missing text apart from an empty one, which Text would not show in
    // these fields.
    option->ID = node["id"].OptionalText();
    option->Title = node["title"].OptionalText();
    option->BtnTxt = node["btnTxt"].OptionalText();
    option->Status = node["status"].OptionalText();
    option->Game = node["game"].OptionalText();
    option->Value = node["value"].OptionalText();
    option->Enabled = node["enabled"].Bool();
    option->Signout = TrellisnItemButtonAction::Parse(node["action"]);
    return option;
}

std::optional<std::vector<std::shared_ptr<OtherProfileOptions>>> OtherProfileOptions::ParseList(const Json& node) {
    if (node.IsAbsent()) return std::nullopt;
    std::vector<std::shared_ptr<OtherProfileOptions>> options;
    // Elements that are not present are left out, so the list holds no null pointers.
    for (const Json& element : node.Elements())
        if (auto option = Parse(element)) options.push_back(option);
    return options;
}

} // namespace hv
