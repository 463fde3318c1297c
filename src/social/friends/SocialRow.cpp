#include "social/friends/SocialRow.h"

#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "social/records/FriendInviteRequestResponse.h"
#include "social/records/FriendsUserConnectResponse.h"
#include "ui/lists/ListViewEvents.h"

namespace hv {

namespace {
constexpr int kConnected = 200;

bool Explain(bool made, const std::string& message) {
    if (!made && !message.empty()) AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(message));
    return made;
}
} // namespace

void SocialRow::Describe(Class<SocialRow>& c) {
    c.Extends<AssetParser>();
    c.Field("lblUserName", &SocialRow::lblUserName);
    c.Field("lblUserLevel", &SocialRow::lblUserLevel);
    c.Field("lblStatus", &SocialRow::lblStatus);
    c.Field("sprtUserAvatar", &SocialRow::sprtUserAvatar);
    c.Field("actions", &SocialRow::actions);
}

void SocialRow::KeepList(const Value& target) {
    if (auto list = target.Opt<Ref<Component>>(); list && dynamic_cast<ListViewEvents*>(list->Get())) mList = *list;
}

void SocialRow::ShowPlayer(const std::string& id, const std::string& name, const std::string& avatar,
                           const std::string& level) {
    if (mActions.empty())
        for (const std::string& action : actions)
            if (auto button = Owner()->FindDeep(action, true)) mActions.emplace_back(button, action);
    for (auto& [button, base] : mActions)
        if (button) button->SetName(base + "_" + id);
    SetText(lblUserName, name);
    SetText(lblUserLevel, level);
    // A recycled row must not keep the face of the player it showed before.
    if (sprtUserAvatar) sprtUserAvatar->SetAsset(Value(), Args{Value(avatar)});
}

void SocialRow::RemoveFromList(const std::shared_ptr<ListItemData>& row) {
    if (auto* list = mList ? dynamic_cast<ListViewEvents*>(mList.Get()) : nullptr) list->RemoveItem(row);
    mList = {};
}

bool SocialRow::ChangeMade(const Json& reply) {
    auto change = FriendInviteRequestResponse::Parse(reply.Dump());
    return change && Explain(change->Done(), change->message);
}

bool SocialRow::ConnectMade(const Json& reply) {
    auto connect = FriendsUserConnectResponse::Parse(reply.Dump());
    return connect && Explain(connect->Code == kConnected, connect->Message);
}

} // namespace hv
