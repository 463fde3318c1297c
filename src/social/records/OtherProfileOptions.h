#pragma once
// One friendship or profile action the server offers between two players: its id ("add", "cancel", "accept",
// "reject", "block", "unblock", "delete", "likes", "gamejoin"), its texts and whether it may be used now. Screens
// turn the ids they know into buttons and leave the rest alone.
#include "base/Json.h"
#include "base/Value.h"
#include "operator/records/TrellisnItemButtonAction.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct OtherProfileOptions : Record {
    std::optional<std::string> ID, Title, BtnTxt, Status, Game, Value;
    bool Enabled = false;
    std::shared_ptr<TrellisnItemButtonAction> Signout; // "action": the button the option may carry

    /// Nothing for an absent node; text fields stay unset when their key is missing.
    static std::shared_ptr<OtherProfileOptions> Parse(const Json& node);
    /// The elements of an array of options, or nothing when the key was not there at all.
    static std::optional<std::vector<std::shared_ptr<OtherProfileOptions>>> ParseList(const Json& node);
};

} // namespace hv
