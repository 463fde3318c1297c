// The friends pop-up's tab as a player sees it: rows in their order with the blocked players under their header,
// the requests badge, the empty note, markers for what the client knows of a status, and a long list kept to the
// rows on screen.
#include "app/config/SlotPopupConfig.h"
#include "engine/widgets/Label.h"
#include "messages/notifications/NotificationFixture.h"
#include "social/friends/GetFriendsHandler.h"
#include "social/friends/MyFriendsPopupItemHandler.h"
#include "ui/lists/ListViewManager.h"

namespace hv::test {
namespace {

class FriendsPopupTest : public NotificationTest {
protected:
    Ref<Object> Open(const std::string& answer) {
        Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_SocialLeaderBoard, canvas);
        if (!popup) return nullptr;
        auto list = FriendsList::MyFriendsListParse(answer);
        popup->Get<GetFriendsHandler>()->SetAsset(Value(), Args{Value(list)});
        Frames(3); // the lists lay out at the end of the frame
        return popup;
    }
    static Ref<ListViewManager> List(const Ref<Object>& popup) {
        return popup->FindDeep("FriendList", false)->Get<ListViewManager>();
    }
    static bool Shows(const Ref<Object>& root, const std::string& name) {
        auto o = root->FindDeep(name, true);
        return o && o->ActiveInHierarchy();
    }
    static std::string Rows(const Ref<Object>& popup) {
        std::string names;
        for (const auto& view : List(popup)->Views()) {
            if (!view.rectTx || !view.rectTx->ActiveSelf()) continue;
            auto name = view.rectTx->FindDeep("Name", false);
            auto label = name ? name->GetInChildren<Label>(false) : nullptr;
            names += (label ? label->Shown() : "[" + view.rectTx->Name() + "]") + ";";
        }
        return names;
    }
};

TEST_F(FriendsPopupTest, FriendsComeOnlineFirstThenOfflineThenTheBlockedUnderTheirHeader) {
    auto popup = Open(R"({"tfr": "4",
        "onlineFriends": [{"id": "1", "name": "Ann", "status": "ONLINE"}, {"id": "2", "name": "Bea", "status": "ONLINE"},
                          {"id": "3", "name": "Cy", "status": "ONLINE"}],
        "offlineFriends": [{"id": "4", "name": "Dee", "status": "OFFLINE"}, {"id": "5", "name": "Eli", "status": "AWAY"}],
        "blockedFriends": [{"id": "6", "name": "Fox"}]})");
    ASSERT_TRUE(popup);
    EXPECT_EQ(Rows(popup), "Ann;Bea;Cy;Dee;Eli;[BlockedHeaderRow];Fox;");
    EXPECT_TRUE(Shows(popup, "Badge"));
    EXPECT_EQ(popup->FindDeep("Badge", true)->GetInChildren<Label>(true)->Shown(), "4");
    EXPECT_FALSE(Shows(popup, "NoFriends"));

    // Each row by its player: a status the client does not know shows no marker; a blocked player only unblock.
    std::map<std::string, Ref<Object>> rows;
    for (const auto& view : List(popup)->Views())
        if (view.rectTx && view.rectTx->ActiveSelf() && view.rectTx->Name() == "FriendRow")
            rows[view.rectTx->FindDeep("Name", false)->GetInChildren<Label>(false)->Shown()] = view.rectTx;
    EXPECT_TRUE(Shows(rows["Ann"], "Online_1"));
    EXPECT_TRUE(Shows(rows["Dee"], "Offline_4"));
    EXPECT_FALSE(Shows(rows["Eli"], "Online_5") || Shows(rows["Eli"], "Offline_5"));
    EXPECT_TRUE(Shows(rows["Fox"], "Unblock_6"));
    EXPECT_FALSE(Shows(rows["Fox"], "Block_6"));
    EXPECT_TRUE(Shows(rows["Ann"], "Block_1")) << "each button is named after its row's player";
}

TEST_F(FriendsPopupTest, NoFriendsShowsTheNoteAndNoBadgeWhileNothingWaits) {
    auto popup = Open(R"({"tfr": "0", "onlineFriends": [], "offlineFriends": []})");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shows(popup, "NoFriends"));
    EXPECT_FALSE(Shows(popup, "Badge"));
    EXPECT_EQ(Rows(popup), "");
}

TEST_F(FriendsPopupTest, AThousandFriendsAreHeldByTheRowsOnScreen) {
    Json online = Json::MakeArray();
    for (int i = 0; i < 1000; ++i)
        online.Push(Json::MakeObject().SetText("id", std::to_string(i)).SetText("name", "P" + std::to_string(i)));
    auto popup = Open(Json::MakeObject().Set("onlineFriends", online).Dump());
    ASSERT_TRUE(popup);
    auto list = List(popup);
    EXPECT_EQ(list->TotalItems(), 1000);
    EXPECT_LE(list->Views().size(), 12u) << "rows are recycled, not made for every friend";
}

} // namespace
} // namespace hv::test
