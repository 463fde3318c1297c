#pragma once
// One option block of a profile answer: which action the server offers on a profile and how to label it (a
// friendship action, the likes count, the player's status, the sign-out button). Texts stay nothing when their key
// is absent.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

/// The button an option block carries ("action"): caption, whether it may be pressed, and its command.
struct TrellisnItemButtonAction : Record {
    std::optional<std::string> Name, Command;
    bool Enabled = false;
    /// Nothing for an absent or null node.
    static std::shared_ptr<TrellisnItemButtonAction> Parse(const Json& node);
};

struct OtherProfileOptions : Record {
    std::optional<std::string> ID, Title, BtnTxt, Status, Game, Value;
    bool Enabled = false;
    std::shared_ptr<TrellisnItemButtonAction> Signout; // "action"
    /// Nothing for an absent or null node.
    static std::shared_ptr<OtherProfileOptions> Parse(const Json& node);
};

} // namespace hv
