#pragma once
// What a sign-in view hands to the consent step that the server asks for before it lets a sign-in go on: the
// provider of that sign-in, to repeat it, and the texts of the two agreements, either as the alert action's content
// object or as the alert's message lines.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// The consent step's texts when they come as an object.
struct SelfExcludeConformationData {
    std::optional<std::vector<std::string>> MsgList; // "msg": the first two are the agreements
    std::optional<std::string> Command, Button, Title;
    /// Nothing for an absent or null node; each field only from a key that is there.
    static std::optional<SelfExcludeConformationData> Parse(const Json& node);
};

class SelfExcludeConfirmationPopupInfo final : public Record {
public:
    std::string loginProvider;
    Json content;                         // an object, when the texts came as one
    std::vector<std::string> contentList; // else the message lines

    /// The texts of the two agreements, from whichever form the content has; empty where there is none.
    std::vector<std::string> Agreements() const;
};

} // namespace hv
