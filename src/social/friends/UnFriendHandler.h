#pragma once
// The question before unfriending: "Unfriend NAME?" with unfriend and stay-friends buttons. The opener's action runs
// once, when the pop-up closes after the player chose to unfriend; closing any other way runs nothing.
#include "app/core/AssetParser.h"
#include "engine/Callback.h"

namespace hv {

class Label;

class UnFriendHandler final : public AssetParser {
public:
    static void Describe(Class<UnFriendHandler>& c);

    Ref<Label> displayName;

    /// Data: [name].
    void SetAsset(Value target, const Args& dataList) override;
    void SetUnFriendActionCallback(Callback<> action) { callback = std::move(action); }
    void OnClickUnFriend();
    void OnClickStayFriends() { Close(); }
    void PopupTurnedOff() override { DeInit(); }
    void OnDestroyed() override;

private:
    Callback<> callback;
    bool isUnFriend = false;
};

} // namespace hv
