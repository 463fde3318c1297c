/*
 * Drives the session notice from its template to its closing. Open builds the pop-up and hands it
 * parsed JSON, after which the tests read its labels and tap its buttons as a player would. Links
 * leave through the openUrl hook, which a test replaces with a recorder; closing shows as the
 * reference to the pop-up turning empty.
 */
#include "messages/SessionAlertHandler.h"
#include "messages/MessagesFixture.h"

namespace hv::test {
namespace {

class SessionAlertHandlerTest : public MessagesTest {
protected:
    Ref<Object> Open(const std::string& json) {
        auto popup = E().GetAssets().Instantiate("messages/SessionAlert", canvas);
        // The handler gets the parsed JSON itself, and an empty Value in place of a sender.
        popup->Get<SessionAlertHandler>()->SetAsset(Value(), Args{Value(Json::Parse(json))});
        Frames(2);
        return popup;
    }
    static std::string Text(const Ref<Object>& popup, const std::string& name) {
        // The search goes through children because a button's text sits on a label below the named
        // object.
        return popup->FindDeep(name)->GetInChildren<Label>()->Text();
    }
    static constexpr const char* kNotice = R"({"notif":{"key":"SESSION","typ":0,"detail":{"title":["Still there?"],
        "cont":[{"msg":["You have played for an hour.","Take a break?"],
                 "btn":[{"txt":"Rules","typ":"BTN","cmd":"LOAD_URL","acont":{"url":"https://example.org/rules"}},
                        {"txt":"Keep playing","typ":"BTN","cmd":"CLOSE"}]}]}},"uuid":"u1"})";
};

TEST_F(SessionAlertHandlerTest, ShowsTheTitleTextAndButtonsOfTheNotification) {
    auto popup = Open(kNotice);
    EXPECT_EQ(Text(popup, "Title"), "Still there?");
    // The entries of "msg" are joined with a line break.
    EXPECT_EQ(Text(popup, "Message"), "You have played for an hour.\nTake a break?");
    EXPECT_EQ(Text(popup, "First"), "Rules");
    EXPECT_EQ(Text(popup, "Second"), "Keep playing");
}

TEST_F(SessionAlertHandlerTest, LoadUrlOpensOutsideAndStaysWhileCloseAndUnknownCommandsClose) {
    std::vector<std::string> opened;
    MessagesNeighbours::Get().openUrl = [&](const std::string& url) { opened.push_back(url); };
    auto popup = Open(kNotice);
    Tap(popup->FindDeep("First"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rules"});
    EXPECT_TRUE(popup);
    Tap(popup->FindDeep("Second"));
    EXPECT_FALSE(popup);

    // Here "cont" stands at the top level without the "notif" wrapper, and its button is still
    // read.
    popup = Open(R"({"cont":[{"btn":[{"txt":"Go","cmd":"SOMETHING_NEW"}]}]})");
    EXPECT_FALSE(popup->FindDeep("Second", false)) << "one action, one button";
    Tap(popup->FindDeep("First"));
    EXPECT_FALSE(popup);
}

TEST_F(SessionAlertHandlerTest, TheCloseButtonAndAnEmptyNotification) {
    auto popup = Open("{}");
    EXPECT_EQ(Text(popup, "Title"), E().GetTexts().Get("SESSION_ALERT_TITLE")) << "the template's heading stays";
    Tap(popup->FindDeep("Close"));
    EXPECT_FALSE(popup);
}

} // namespace
} // namespace hv::test
