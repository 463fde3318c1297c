#pragma once
// The answer to sending a friend invite, and to accepting or withdrawing one from a profile: the new state of the
// connect button and, when the server sends them, the actions now on offer.
#include "base/Value.h"
#include "social/records/OtherProfileOptions.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class GuestUserContent;

struct FriendsUserConnectResponse : Record {
    std::string Status;
    int Code = 0;
    bool ConnectEnabled = false;
    std::string Message;
    std::string BtnTxt;
    std::shared_ptr<GuestUserContent> GuestUserConvertContent;
    /// Present only when the answer had "friendOptions".
    std::optional<std::vector<std::shared_ptr<OtherProfileOptions>>> FriendOptions;

    /// Nothing for empty text; an empty record for text without members. "code" reads as a number or as text.
    static std::shared_ptr<FriendsUserConnectResponse> Parse(std::string_view json);
};

} // namespace hv
