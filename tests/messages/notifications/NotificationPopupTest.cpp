#include "messages/notifications/NotificationFixture.h"
#include "messages/notifications/UINotificationPopupContents.h"

namespace hv::test {
namespace {

class NotificationPopupTest : public NotificationTest {
protected:
    Ref<Object> Open(const std::string& buttons) {
        Push(Text("LOBBY_UPDATE", 0, R"("detail":{"cont":[{"title":["News"],"btn":)" + buttons + "}]}"));
        Frames(1);
        return canvas->FindDeep("LobbyUpdatePopup", false);
    }
    std::vector<std::string> opened;
};

TEST_F(NotificationPopupTest, AButtonRunsItsCommandAndALinkOpensWithoutClosing) {
    MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    auto popup = Open(R"([{"txt":"Terms","cmd":"LOAD_URL","acont":{"vid":"TOS","url":"https://example.test/t"}},
                         {"txt":"Later","cmd":"LOAD_URL"}])");
    ASSERT_TRUE(popup);
    auto handler = popup->Get<LobbyUpdateNotificationPopupHandler>();
    handler->OnClickActionButton(0, 1, "BTN");
    Frames(1);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false)) << "LOAD_URL without an address does nothing";

    Tap(popup->FindDeep("Action1"));
    Frames(2);
    EXPECT_EQ(routed, std::vector<std::string>{"TOS"}) << "the content's vid goes to the router";
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/t"});
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false));
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
}

TEST_F(NotificationPopupTest, ARefilledButtonRunsOnlyTheNewestAction) {
    auto popup = Open(R"([{"txt":"A","cmd":"CLOSE","acont":{"vid":"FIRST"}}])");
    ASSERT_TRUE(popup);
    auto contents = popup->Get<UINotificationPopupContents>();
    int clicks = 0;
    std::string last;
    auto again =
        *NotificationDetail::Parse(Json::Parse(R"({"cont":[{"btn":[{"txt":"B"}]},{"btn":[{"txt":"C"}]}]})"))->conts;
    contents->FillContent(
        [&](int c, int, const std::string&) {
            ++clicks;
            last = std::to_string(c);
        },
        again, "");
    Tap(popup->FindDeep("Action1"));
    Frames(1);
    EXPECT_EQ(clicks, 1) << "one listener however often the button was filled";
    EXPECT_EQ(last, "1");
    EXPECT_TRUE(routed.empty()) << "the first fill's action is gone";
}

} // namespace
} // namespace hv::test
