#pragma once
// What the rows of the social lists share: the list that shows them (to take a row out once its player has gone
// from it), the player's name, avatar and level, and the reading of a friendship reply. A row taken out forgets
// its list, so a late second answer for it removes nothing.
#include "app/core/AssetParser.h"
#include "base/Json.h"
#include "messages/ServerCall.h"
#include "net/HTTPRequest.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hv {

class Label;
class LazyLoader;
class ListViewEvents;

class SocialRow : public AssetParser {
public:
    static void Describe(Class<SocialRow>& c);

    Ref<Label> lblUserName, lblUserLevel, lblStatus;
    Ref<LazyLoader> sprtUserAvatar;
    /// Names of the row's buttons; each is shown as NAME_PLAYERID, so that a script can tell the rows apart.
    std::vector<std::string> actions;

protected:
    /// Keeps the list when `target` is one.
    void KeepList(const Value& target);
    void ShowPlayer(const std::string& id, const std::string& name, const std::string& avatar,
                    const std::string& level);
    /// Takes `row` out of its list and forgets the list.
    void RemoveFromList(const std::shared_ptr<ListItemData>& row);
    /// Sends `request` behind the busy dialog and hands its answer to `method` of this row; a request that was not
    /// built (no player) sends nothing.
    template <class T> void Call(std::shared_ptr<HTTPRequest> request, void (T::*method)(const Json&)) {
        if (request) ServerCall::Send(std::move(request), Callback<const Json&>::Bind(static_cast<T*>(this), method));
    }
    /// Whether a friendship reply says the change was made; the reason shows in an alert when it was not.
    static bool ChangeMade(const Json& reply);
    /// The same reading for replies of the send-invite kind, whose "code" may be a number.
    static bool ConnectMade(const Json& reply);

    Ref<Component> mList;

private:
    std::vector<std::pair<Ref<Object>, std::string>> mActions;
};

} // namespace hv
