/*
 * Keeps the player's choice as a flag on the unfriend click and runs the opener's action only
 * later, from OnDestroyed.
 */
#include "social/friends/UnFriendHandler.h"

#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(UnFriendHandler);

void UnFriendHandler::Describe(Class<UnFriendHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("displayName", &UnFriendHandler::displayName);
    c.Method("OnClickUnFriend", &UnFriendHandler::OnClickUnFriend);
    c.Method("OnClickStayFriends", &UnFriendHandler::OnClickStayFriends);
}

void UnFriendHandler::SetAsset(Value, const Args& dataList) {
    // The name "Ann" shows as "Ann?"; a missing or empty name leaves the label as it was.
    if (auto name = dataList.At<std::string>(0); name && !name->empty()) SetText(displayName, *name + "?");
}

void UnFriendHandler::OnClickUnFriend() {
    isUnFriend = true;
    Close();
}

void UnFriendHandler::OnDestroyed() {
    if (!isUnFriend) return;
    // The callback is emptied before the action runs, so it cannot run twice.
    auto action = std::move(callback);
    callback = {};
    action();
}

} // namespace hv
