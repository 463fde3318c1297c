// Entering the season's prize drawing: the carousel's drawing page against pages made up here, and the entry
// pop-up against the real back end.
#include "app/config/EditionSettings.h"
#include "app/core/BroadcastManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "net/NetFixture.h"
#include "showgame/drawing/BRIXEnterDrawItemHandler.h"
#include "showgame/drawing/BRIXEnterDrawingPopupHandler.h"
#include "showgame/drawing/BRIXStreakPrizeItemHandler.h"
#include "showgame/lobby/BRIXGameHeaderHandler.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

// The smallest header the handler can work with: _EntriesLabel refers by id to the child object
// that carries the label.
constexpr const char* kHeader = R"(<Object name="Header"><Canvas/>
  <BRIXGameHeaderHandler _EntriesLabel="#entries"/><Object id="entries" name="Entries"><Label/></Object>
</Object>)";

// Runs the drawing pages and the pop-up from their real templates, with a guest signed in to the
// test back end.
class ShowDrawing : public NetTest {
protected:
    void SetUp() override {
        // The base comes first: backend and the Post below depend on it.
        NetTest::SetUp();
        E().GetAssets().LoadTheme();
        EditionSettings::UseServer(backend->BaseUrl());
        Json session = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":"draw-1"})"))["sessionInfo"];
        // The token goes into the shared NetNeighbours, so requests made by the pop-up, not just
        // by the test, can use the guest's session.
        NetNeighbours::Get().zentToken = session["ZentToken"].Text();
    }
    // Each call builds a new root with its own Canvas and places the template under it.
    Ref<Object> Make(const std::string& templateName) {
        Ref<Object> root = E().GetWorld().Create("Root");
        root->AddByName("Canvas");
        return E().GetAssets().Instantiate(templateName, root);
    }
    Ref<BRIXEnterDrawingPopupHandler> Popup(const char* entry) {
        auto popup = Make("showgame/EnterDrawingPopup")->Get<BRIXEnterDrawingPopupHandler>();
        // The entry's JSON is the only argument. Its source, userEmail and optional episodeId
        // decide what the pop-up shows and sends.
        popup->SetAsset(Value(), Args{Value(Json::Parse(entry))});
        return popup;
    }
};

TEST_F(ShowDrawing, TheEntryWaitsForAllAgreementsRefusesABadAddressAndEntersWithAGoodOneFromTheLobby) {
    // Created before the entry is made, so that it is there when the entry is taken. Nothing in
    // the test connects it to the pop-up.
    auto header = E().GetAssets().Instantiate(*Assets::ParseText(kHeader, "test"))->Get<BRIXGameHeaderHandler>();
    auto popup = Popup(R"({"source": "lobby", "userEmail": ""})");
    EXPECT_TRUE(popup->registerToWin->ActiveSelf()) << "no known address: the player registers one";
    EXPECT_FALSE(popup->acceptToWin->ActiveSelf());
    popup->toggleAgreeRules->SetIsOn(true);
    popup->toggleVerifyAge->SetIsOn(true);
    EXPECT_TRUE(popup->registerToWinDim->ActiveSelf()) << "two agreements of three";
    popup->toggleQwldRules->SetIsOn(true);
    EXPECT_FALSE(popup->registerToWinDim->ActiveSelf());

    popup->OnClickRegisterToWin();
    EXPECT_TRUE(popup->registerToWinGo->ActiveSelf());
    EXPECT_TRUE(popup->inputEmail->IsInteractable());
    // Nothing at all, no @ sign, and nothing after the @ sign.
    for (const char* bad : {"", "bob.example", "bob@"}) {
        popup->inputEmail->SetText(bad);
        popup->OnClickSubmit();
        EXPECT_EQ(popup->_LblError->Text(), "Please enter a valid email address") << bad;
    }
    // A request would need a few frames to reach the back end, so the check for none waits ten;
    // made at once, it would prove little.
    Frames(10);
    EXPECT_TRUE(Received("/streak/user/accept/drawing").empty()) << "a refused address never leaves";

    popup->inputEmail->SetText("bob@example.com");
    popup->OnClickSubmit();
    ASSERT_TRUE(Pump([&] { return popup->winEnteredGo->ActiveSelf(); }));
    auto sent = Bodies("/streak/user/accept/drawing");
    // One body in total, so the three refused attempts are covered as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["userEmail"].Text(), "bob@example.com");
    EXPECT_EQ(sent[0]["source"].Text(), "lobby");
    // The entry carried no episode, so the field is left out, not sent empty.
    EXPECT_FALSE(sent[0].Has("episodeId"));
    EXPECT_EQ(header->Entry(), "1") << "the taken entry reaches the header";
}

TEST_F(ShowDrawing, AKnownAddressLocksTheFieldAndIsTheOneSent) {
    auto popup = Popup(R"({"source": "streak", "episodeId": "ep-3", "userEmail": "ann@example.com"})");
    EXPECT_TRUE(popup->acceptToWin->ActiveSelf());
    EXPECT_FALSE(popup->registerToWin->ActiveSelf());
    // Called directly, although acceptToWin is the part on show; the same step then fills in the
    // known address and locks it.
    popup->OnClickRegisterToWin();
    EXPECT_EQ(popup->inputEmail->Text(), "ann@example.com");
    EXPECT_FALSE(popup->inputEmail->IsInteractable());
    popup->OnClickSubmit();
    // Waits for the body to reach the back end, which also makes taking element 0 below valid.
    ASSERT_TRUE(Pump([&] { return !Bodies("/streak/user/accept/drawing").empty(); }));
    auto sent = Bodies("/streak/user/accept/drawing")[0];
    EXPECT_EQ(sent["userEmail"].Text(), "ann@example.com");
    EXPECT_EQ(sent["episodeId"].Text(), "ep-3");
}

TEST_F(ShowDrawing, ADrawingPageShowsAsManyButtonsAsItHasSlotsAndGreysAClosedOne) {
    auto page = Make("showgame/DrawingPage")->Get<BRIXEnterDrawItemHandler>();
    // Three buttons for a page with two slots: the third must be dropped without running past
    // btmItem. The enable flags are the strings true and false, not JSON booleans.
    auto data = CarouselViewData::Parse(Json::Parse(R"({"popupType":"DRAW","title":"T","btnList":[
        {"label":"Prize","enable":"true"},{"label":"Closed for now","enable":"false"},{"label":"Third","enable":"true"}]})"));
    page->SetAsset(Value(), Args{Value(std::string("http://h/")), Value(data)});
    ASSERT_EQ(page->btmItem.size(), 2u);
    EXPECT_EQ(page->btnLabel[0]->Text(), "Prize");
    EXPECT_TRUE(page->btmItem[0]->ActiveSelf());
    EXPECT_FALSE(page->btmItem[1]->ActiveSelf()) << "a closed drawing hides its own button";
    EXPECT_TRUE(page->OnDisbleEnterDraw->ActiveSelf());
    // The closed button's own label becomes the text shown in its place.
    EXPECT_EQ(page->onDisableLabel->Text(), "Closed for now");
    EXPECT_EQ(page->tittle->Text(), "T");
}

TEST_F(ShowDrawing, APrizePageFillsOneLabelALineAndNoMoreThanItHas) {
    auto page = Make("showgame/StreakPrizePage")->Get<BRIXStreakPrizeItemHandler>();
    auto data = CarouselViewData::Parse(
        Json::Parse(R"({"popupType":"PRIZE","title":"P","msgList":["one","","three","four","five"]})"));
    // Line i goes to label i. The empty second line keeps its place, so three does not move up and
    // four lands in msg[3]; the fifth line is dropped.
    page->SetAsset(Value(), Args{Value(data)});
    ASSERT_EQ(page->msg.size(), 4u);
    EXPECT_EQ(page->tittle->Text(), "P");
    EXPECT_EQ(page->msg[0]->Text(), "one");
    EXPECT_EQ(page->msg[1]->Text(), "") << "an empty line leaves its label";
    EXPECT_EQ(page->msg[3]->Text(), "four") << "a fifth line has no label";
}

} // namespace
} // namespace hv::test
