#pragma once
// A list of social rows as its rows see it: a row whose player went (unfriended, invited, collected) tells the list.
#include <memory>

namespace hv {

struct FriendsGifting;

class ISocialFriends {
public:
    virtual ~ISocialFriends() = default;
    virtual void ItemRemoved(const std::shared_ptr<FriendsGifting>& row) = 0;
};

} // namespace hv
