#pragma once
// The loyalty-card link prompt that a sign-in answer may carry ("kxMigPopUp"): a title and sub-title, the page on
// which the card is linked, the lines of text and the buttons offered. The sign-in keeps it for the lobby, which
// offers it once the player arrives.
#include "base/Json.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct KXConnectInfo {
    std::string Title, SubTitle, OpenIdUrl;
    std::vector<std::string> Descriptions;
    std::vector<Json> Actions; // each {"button", "command"} as the answer gives it
    /// Nothing for a missing value or one without entries.
    static std::shared_ptr<KXConnectInfo> Parse(const Json& value);
};

} // namespace hv
