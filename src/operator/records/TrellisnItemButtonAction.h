#pragma once
// A button the server describes: its caption, whether it may be pressed and the command it sends (one of the
// loyalty card's action commands). Loyalty-card rows and their conversion pickers carry one, and so do the option
// blocks of a profile answer (the sign-out button).
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct TrellisnItemButtonAction : Record {
    std::string Name, Command;
    bool Enabled = false;
    static void Describe(JsonFields<TrellisnItemButtonAction>& f) {
        f.Field("name", &TrellisnItemButtonAction::Name)
            .Field("enabled", &TrellisnItemButtonAction::Enabled)
            .Field("command", &TrellisnItemButtonAction::Command);
    }
    /// Nothing for an absent or null node; a member left out keeps its empty value.
    static std::shared_ptr<TrellisnItemButtonAction> Parse(const Json& node);
};

} // namespace hv
