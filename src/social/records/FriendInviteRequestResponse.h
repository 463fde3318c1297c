#pragma once
// The answer to accepting, refusing or withdrawing an invite, unfriending, blocking and unblocking. A "code" of
// "200" means the change took effect; any other leaves the screen as it was.
#include "base/Value.h"
#include "social/records/OtherProfileOptions.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct FriendInviteRequestResponse : Record {
    static constexpr const char* kDone = "200";

    std::string status;
    std::string code; // kept as text; a number in the answer reads the same
    std::string message;
    std::string title;
    std::optional<std::vector<std::shared_ptr<OtherProfileOptions>>> friendOptions;
    std::string btnTxt;

    bool Done() const { return code == kDone; }

    /// Nothing for text that is not an object with members.
    static std::shared_ptr<FriendInviteRequestResponse> Parse(std::string_view json);
};

} // namespace hv
