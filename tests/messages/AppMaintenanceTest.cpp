/*
 * Shows maintenance notices made from parsed server alerts and checks their text, their button and
 * how they close. Each Show leaves its pop-up in AppMaintenance::ActiveGo, and a tap on Ok sends
 * the alert's command to the recorded router and removes that pop-up.
 */
#include "messages/AppMaintenance.h"
#include "messages/AppMaintenancePopupHandler.h"
#include "messages/MessagesFixture.h"

namespace hv::test {
namespace {

class AppMaintenanceTest : public MessagesTest {
protected:
    // The argument is pasted straight after the message value, so actions must start with their
    // own comma to keep the JSON valid.
    static std::shared_ptr<AlertDialogInfo> Maintenance(const std::string& actions) {
        return AlertDialogInfo::ParseFromJSONData(R"({"type":"error","message":{"code":"0503","value":"")" + actions +
                                                  "}}");
    }
    std::string Text(const Ref<Object>& popup, const std::string& name) {
        return popup->FindDeep(name)->GetInChildren<Label>()->Text();
    }
};

TEST_F(AppMaintenanceTest, ShowsTheNoticeAndItsButtonRunsTheAlertsCommand) {
    StatusDialog::Show();
    AppMaintenance::Show(Maintenance(R"(,"actions":[{"button":"Retry","command":"RETRY"}])"));
    auto popup = AppMaintenance::ActiveGo;
    ASSERT_TRUE(popup);
    Frames(2);
    EXPECT_EQ(Text(popup, "Description"), E().GetTexts().Get("COMMON_LABEL_SERVER_MAINTENANCE"));
    EXPECT_EQ(Text(popup, "Ok"), "Retry");
    EXPECT_EQ(inactiveCalls, 1);
    EXPECT_TRUE(StatusDialog::Current()->IsHideCalled()) << "the busy dialog goes";

    Tap(popup->FindDeep("Ok"));
    Frames(1);
    EXPECT_EQ(routed, std::vector<std::string>{"RETRY"});
    // The reference turns false once its object has been destroyed, which is how the tests see a
    // pop-up close.
    EXPECT_FALSE(popup) << "it closes itself";
}

TEST_F(AppMaintenanceTest, WithoutActionsTheButtonSaysOkAndSignsInAgain) {
    // The command is static and may still hold one from an earlier notice, which would hide the
    // LOGIN default.
    AppMaintenancePopupHandler::command.clear();
    AppMaintenance::Show(Maintenance(""));
    auto popup = AppMaintenance::ActiveGo;
    Frames(2);
    EXPECT_EQ(Text(popup, "Ok"), AlertButton::OK());
    Tap(popup->FindDeep("Ok"));
    EXPECT_EQ(routed, std::vector<std::string>{"LOGIN"});
}

TEST_F(AppMaintenanceTest, TwoAnswersLeaveTwoPopupsThatEachCloseThemselves) {
    auto info = AlertDialogInfo::ParseFromJSONData(
        R"({"type":"error","message":{"code":"0503","value":"Back at noon","actions":[{"button":"OK","command":"LOGIN"}]}})");
    AppMaintenance::Show(info);
    auto first = AppMaintenance::ActiveGo;
    AppMaintenance::Show(info);
    auto second = AppMaintenance::ActiveGo;
    Frames(2);
    // ActiveGo now points to the second pop-up, so the first is reachable only through the
    // reference taken before.
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(Text(second, "Description"), "Back at noon");
    Tap(second->FindDeep("Ok"));
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    Tap(first->FindDeep("Ok"));
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(routed, (std::vector<std::string>{"LOGIN", "LOGIN"}));
}

TEST_F(AppMaintenanceTest, WithoutAnAlertCanvasNothingChanges) {
    // Without a canvas, Show must stop before it creates a pop-up or makes the inactive call.
    MessagesNeighbours::Get().alertCanvas = [] { return Ref<Object>(); };
    AppMaintenance::Show(Maintenance(""));
    EXPECT_FALSE(AppMaintenance::ActiveGo);
    EXPECT_EQ(inactiveCalls, 0);
}

} // namespace
} // namespace hv::test
