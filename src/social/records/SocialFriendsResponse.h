#pragma once
// The status block of a gift sent or collected: the service's message (its code "0" means it went through) and
// whether the row's button is now to be disabled.
#include "base/Value.h"
#include <memory>
#include <string_view>

namespace hv {

class AlertDialogInfo;

struct SocialFriendsResponse : Record {
    std::shared_ptr<AlertDialogInfo> msg; // from "status"
    bool disableBtn = false;              // "status"."disableBtn"

    /// The message's code, or "" when there is none.
    std::string Code() const;
    /// Nothing for text that is not an object with members.
    static std::shared_ptr<SocialFriendsResponse> Parse(std::string_view json);
};

} // namespace hv
