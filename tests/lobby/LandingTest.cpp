// The landing page: what the start-up keeps of the landing block, the site it opens, its two views, the rotate
// hint, the coming-soon panel, the helpline panel and the caption buttons.
#include "LobbyBackend.h"
#include "app/config/Constants.h"
#include "app/core/GamblingInfo.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Label.h"
#include "lobby/landing/ComingSoonPopupHandler.h"
#include "lobby/landing/FooterInfoHandler.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/landing/ProblemGamblingHelplineHandler.h"
#include "lobby/landing/WelcomePageHandler.h"
#include "media/images/LazyLoader.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"

namespace hv::test {

namespace {
// Several tests share this block, and its gaps are there on purpose. The casino caption is empty,
// the message has an empty line in the middle, and there is no caption for the website button.
constexpr const char* kBlock = R"({"imgPath": "http://art/", "imgName": "t169", "imgBGName": "b169",
    "halvernurl": "http://site/public", "kxHalvernurl": "http://site/members", "homeBtn": "Home",
    "sportBookingBtn": "Sports", "casinoBtn": "",
    "gambling": {"title": "Help", "helpLine": "0800 1", "url": "http://help/", "msg": ["one", "", "two"]}})";

// The landing scene as far as the handler needs it; `hint` adds the rotate hint and the orientation sensor.
std::string Scene(bool hint) {
    // Help lies inside View and disappears with it. Soon and Busy lie beside it, so they can be
    // seen while View is hidden.
    return std::string(R"(<Object id="landing" name="Landing"><Canvas/>
  <WelcomePageHandler _LandingGo="#view" _StatusDialogGo="#busy" _ComingSoonGo="#soon" _GamblingHelplineGo="#help"
                      _ImgMain="#title" _ImgBG="#bg")") +
           (hint ? R"( orientationOnBoard="#hint"/><ScreenOrientationSensor/>)" : "/>") + R"(
  <Object id="bg" name="Bg"><Image/><LazyLoader _image="#bg"/></Object>
  <Object id="view" name="View">
    <Object id="title" name="Title"><Image/><LazyLoader _image="#title"/></Object>
    <Object id="help" name="Help" active="false">
      <ProblemGamblingHelplineHandler _LblTitle="#helpTitle" _LblHelpline="#helpNumber" _LblMessage="#helpText"
                                      _LinkButton="#helpLink"/>
      <Object id="helpTitle" name="HelpTitle"><Label text="Built in"/></Object>
      <Object id="helpNumber" name="HelpNumber"><Label/></Object>
      <Object id="helpText" name="HelpText"><Label/></Object>
      <Object id="helpLink" name="HelpLink"/>
    </Object>
  </Object>
  <Object id="soon" name="Soon" active="false"><ComingSoonPopupHandler/></Object>
  <Object id="hint" name="Hint" active="false"/>
  <Object id="busy" name="Busy" active="false"/>
</Object>)";
}
} // namespace

// The caption buttons are named only by templates: referring to the description links them in.
extern const void* const kLandingComponents[];
// A const at namespace scope is local to its file unless declared extern first, and an unused
// local one may be dropped. The extern declaration above keeps the array, and with it the
// reference that makes the linker take in the component.
const void* const kLandingComponents[] = {reinterpret_cast<const void*>(&FooterInfoHandler::Describe)};

class Landing : public LobbyBackendTest {
protected:
    void TearDown() override {
        // The landing data and the card flag are statics that would change the next test's pages.
        // The openUrl hook must go too: a test stores a lambda there that writes to one of its
        // local strings, which is gone once the test ends.
        UserProperty::LandingPageInfo.reset();
        UserProperty::IsTrellisCardAttached(false);
        MessagesNeighbours::Get().openUrl = nullptr;
        LobbyBackendTest::TearDown();
    }
    Ref<WelcomePageHandler> Make(bool hint = false) {
        // The handler sits on the scene's root object, so every other part can be reached from its
        // owner by name.
        return E().GetAssets().Instantiate(*Assets::ParseText(Scene(hint), "test"))->Get<WelcomePageHandler>();
    }
    static Ref<Object> Child(const Ref<WelcomePageHandler>& page, const char* name) {
        return page->Owner()->FindDeep(name);
    }
    static std::string Text(const Ref<WelcomePageHandler>& page, const char* name) {
        return Child(page, name)->Get<Label>()->Text();
    }
};

TEST_F(Landing, TheStartupKeepsTheLandingBlockOfEachAnswerAndDropsItWhenAnAnswerHasNone) {
    LandingPageInfo::Register();
    auto& keep = StartupNeighbours::Get().keepLandingPage;
    ASSERT_TRUE(keep);
    // Register() has filled the hook that the start-up calls with the landing part of its answer.
    // It is called by hand here, so no start-up has to run.
    keep(Json::Parse(kBlock));
    ASSERT_TRUE(UserProperty::LandingPageInfo);
    ASSERT_TRUE(UserProperty::LandingPageInfo->GamblingHelpline);
    EXPECT_EQ(UserProperty::LandingPageInfo->GamblingHelpline->Helpline, "0800 1");
    EXPECT_TRUE(UserProperty::LandingPageInfo->CasinoButtonName.empty()) << "an empty caption stays empty";
    // The key is missing from this answer, and the value read for it is passed on as it is. The
    // hook takes that as "no landing data" and drops the block kept before, so old addresses don't
    // linger.
    keep(Json::Parse("{}")["hvlandingDetails"]);
    EXPECT_FALSE(UserProperty::LandingPageInfo);
}

TEST_F(Landing, TheSiteIsTheBlocksAddressForThePlayerElseTheBuiltInOne) {
    EditionSettings::UseServer(""); // the edition's own two sites
    // The card flag picks which address of the block counts. If that one is missing or is the text
    // "null", the built-in site for the same kind of player is used. The last row shows it: a card
    // holder whose block has just the public address gets the built-in members' site, not the
    // public one.
    struct Case {
        const char* block; // null: no landing data
        bool card;
        std::string site;
    } cases[] = {
        {nullptr, false, Constants::NON_TRELLIS_CARD_USER_URL()},
        {nullptr, true, Constants::TRELLIS_CARD_USER_URL()},
        {kBlock, false, "http://site/public"},
        {kBlock, true, "http://site/members"},
        {R"({"halvernurl": "null", "homeBtn": "Home"})", false, Constants::NON_TRELLIS_CARD_USER_URL()},
        {R"({"halvernurl": "http://site/public"})", true, Constants::TRELLIS_CARD_USER_URL()},
    };
    // If the two built-in sites were equal, the rows could not tell which one was chosen, so the
    // test stops here in that case.
    ASSERT_NE(Constants::NON_TRELLIS_CARD_USER_URL(), Constants::TRELLIS_CARD_USER_URL());
    for (const Case& c : cases) {
        UserProperty::LandingPageInfo = c.block ? LandingPageInfo::Parse(Json::Parse(c.block)) : nullptr;
        UserProperty::IsTrellisCardAttached(c.card);
        EXPECT_EQ(WelcomePageHandler::SiteAddress(), c.site) << (c.block ? c.block : "no block") << " card " << c.card;
    }
}

TEST_F(Landing, TheLandingViewShowsTheServersPicturesAndHelplineAndEachViewPutsTheOtherAway) {
    auto page = Make();
    page->ShowLandingView(true);
    EXPECT_FALSE(Child(page, "Help")->ActiveSelf()) << "without data the helpline stays as built";
    EXPECT_EQ(Text(page, "HelpTitle"), "Built in");

    UserProperty::LandingPageInfo = LandingPageInfo::Parse(Json::Parse(kBlock));
    std::string opened;
    // The hook catches the address, so the test can check it and no browser is opened.
    MessagesNeighbours::Get().openUrl = [&](const std::string& url) { opened = url; };
    page->OnClickShowComingSoon();
    EXPECT_FALSE(Child(page, "View")->ActiveSelf());
    // The coming-soon panel was opened just before, so this call has something to undo. It returns
    // Complete, which means the view is switched when the call ends.
    EXPECT_EQ(page->UpdateView(&ZENTGameState::HVWebScreen().HVLandingView, {}), UpdateViewStatus::Complete);
    EXPECT_TRUE(Child(page, "View")->ActiveSelf());
    EXPECT_FALSE(Child(page, "Soon")->ActiveSelf()) << "a view change puts the coming-soon panel away";
    ASSERT_TRUE(Child(page, "Help")->ActiveSelf());
    EXPECT_EQ(Text(page, "HelpNumber"), "0800 1");
    // The block's message has three lines, and the empty one in the middle is skipped rather than
    // left as a blank line.
    EXPECT_EQ(Text(page, "HelpText"), "one\ntwo");
    Child(page, "Help")->Get<ProblemGamblingHelplineHandler>()->OnClickHelpline();
    EXPECT_EQ(opened, "http://help/");
    // No window: the shape is unknown, and the first title name there is is shown.
    EXPECT_EQ(page->_ImgMain->LoaderStatus, ImageLoadStatus::REQUESTING);
    // Only the start of the two requests is checked. Their art host is made up, so no picture
    // could arrive.
    EXPECT_EQ(page->_ImgBG->LoaderStatus, ImageLoadStatus::REQUESTING);

    auto other = GamblingInfo::Parse(Json::Parse(R"({"helpLine": "999"})"));
    // The panel already holds the block's data, so this second set with another number is ignored.
    Child(page, "Help")->Get<ProblemGamblingHelplineHandler>()->SetAsset({}, Args{Value(other)});
    EXPECT_EQ(Text(page, "HelpNumber"), "0800 1") << "the panel is filled once";

    EXPECT_EQ(page->UpdateView(&ZENTGameState::HVWebScreen().HVWebView, {}), UpdateViewStatus::Complete);
    EXPECT_FALSE(Child(page, "View")->ActiveSelf());
}

TEST_F(Landing, PlayInPortraitWaitsForTheDeviceToTurnAndThenLeavesOnce) {
    auto page = Make(true);
    // The width of 750 is below the height of 1334, which counts as portrait. A frame passes so
    // the sensor can take in the new shape before Play is pressed.
    E().GetUi().SetScreenPixels({750, 1334});
    Frames(1);
    page->OnClickPlaySlots();
    page->OnClickPlaySlots();
    EXPECT_TRUE(Child(page, "Hint")->ActiveSelf());
    EXPECT_TRUE(page->actionFlag) << "nothing happens while the device is upright";
    // The count belongs to the sensor class and not to one page, so a callback left behind would
    // still be there for the next page. It has to be back at 0 once the page has left.
    EXPECT_EQ(ScreenOrientationSensor::CallbackCount(), 1u) << "a second tap waits once";
    Frames(3);
    EXPECT_TRUE(page->actionFlag);
    // Swapping the two sizes turns the device. The wait ends by itself within the next frames,
    // without another tap.
    E().GetUi().SetScreenPixels({1334, 750});
    Frames(2);
    EXPECT_FALSE(page->actionFlag);
    EXPECT_TRUE(Child(page, "Busy")->ActiveSelf());
    EXPECT_EQ(ScreenOrientationSensor::CallbackCount(), 0u);

    auto upright = Make(false);
    E().GetUi().SetScreenPixels({750, 1334});
    // This page has neither a hint nor a sensor. The flag is spent in the same call although the
    // screen is upright, because there is nothing to wait for.
    upright->OnClickPlaySlots();
    EXPECT_FALSE(upright->actionFlag) << "without a rotate hint Play leaves at once";
}

TEST_F(Landing, TheComingSoonPanelLeavesOncePerShowing) {
    auto page = Make();
    auto soon = Child(page, "Soon")->Get<ComingSoonPopupHandler>();
    page->OnClickShowComingSoon();
    soon->OnClickShowHVWebView();
    EXPECT_FALSE(soon->pActionFlag);
    // The flag was spent by the first button, and the second one shares it. Two quick taps on
    // different buttons therefore lead to one switch.
    soon->OnClickShowHVWebViewImmediate();
    EXPECT_FALSE(soon->pActionFlag);
    page->OnClickShowLandingView();
    EXPECT_FALSE(Child(page, "Soon")->ActiveSelf());
    // Showing the panel again is what sets its flag anew. The step to the landing view in between
    // makes this a real second showing.
    page->ShowSportsScreen();
    EXPECT_TRUE(Child(page, "Soon")->ActiveSelf()) << "the sports lobby is not here yet: the panel says so";
    EXPECT_FALSE(Child(page, "View")->ActiveSelf());
    EXPECT_TRUE(soon->pActionFlag) << "shown again, its buttons work again";
}

TEST_F(Landing, AComingSoonButtonTheNavigatorRefusesPutsUpNoBusyDialogAndIsNotSpent) {
    auto page = Make();
    auto soon = Child(page, "Soon")->Get<ComingSoonPopupHandler>();
    page->OnClickShowComingSoon();
    auto navigator = ViewController::pInstance();
    StatusHandler holder(navigator.Get()); // as a notification holds it while it is shown
    // While a holder has the navigator, it refuses every switch. That is how the test brings about
    // a refusal without a failing request.
    ASSERT_TRUE(navigator->HoldViewController(holder));
    auto sound = ZentSoundManager::Instance();
    ASSERT_TRUE(sound);
    // The music is switched on here, so a button that turned it off too early would be noticed
    // below.
    sound->IsBackgroundSoundEnabled = true;
    soon->OnClickShowHVWebView();
    // Both buttons are tried because each has its own way to the navigator. Each must ask it first
    // and put up the dialog, spend the flag or stop the music only after it agrees.
    soon->OnClickCasinoGame();
    EXPECT_FALSE(StatusDialog::pIsActive()) << "no switch would ever take it down";
    EXPECT_TRUE(soon->pActionFlag);
    EXPECT_TRUE(sound->IsBackgroundSoundEnabled) << "a tap that leads nowhere leaves the casino's music on";

    // The release has to name the holder that took the navigator. The same button then works at
    // once, which shows that the refused tap had not used it up.
    ASSERT_TRUE(navigator->ReleaseViewController(holder));
    soon->OnClickShowHVWebView();
    EXPECT_FALSE(soon->pActionFlag);
    EXPECT_FALSE(sound->IsBackgroundSoundEnabled) << "the site has sound of its own";
    EXPECT_NE(navigator->Status(), ViewControllerStatus::Free) << "the site's switch is under way";
}

TEST_F(Landing, TheCaptionButtonsTakeTheBlocksCaptionsAndHideTheOnesItLacks) {
    // Each caption lies inside its button, so hiding the button hides the text as well. The labels
    // start with "x", so a caption that was not written can be told from an empty one.
    constexpr const char* kButtons = R"(<Object name="Buttons">
  <FooterInfoHandler _LblWebsiteBtnName="#siteText" _LblCasinoBtnName="#casinoText" _LblSportsBtnName="#sportsText"
                     _LblHomeBtnName="#homeText" _WebsiteBtn="#site" _CasinoBtn="#casino" _SportsBtn="#sports"
                     _HomeBtn="#home"/>
  <Object id="site" name="Site"><Object id="siteText" name="SiteText"><Label text="x"/></Object></Object>
  <Object id="casino" name="Casino"><Object id="casinoText" name="CasinoText"><Label text="x"/></Object></Object>
  <Object id="sports" name="Sports"><Object id="sportsText" name="SportsText"><Label text="x"/></Object></Object>
  <Object id="home" name="Home"><Object id="homeText" name="HomeText"><Label text="x"/></Object></Object>
</Object>)";
    struct Case {
        const char* block;
        // Null stands for the built-in caption, as the website button stays on show in every row.
        // An empty casino caption hides its button just like a missing one. The home button is on
        // show without a block but hidden when a block lacks its caption.
        const char* site;
        bool casino, sports, home;
    } cases[] = {
        {nullptr, nullptr, false, false, true},
        {kBlock, nullptr, false, true, true},
        {R"({"halvernBtn": "Our resort", "casinoBtn": "Casino"})", "Our resort", true, false, false},
    };
    // The expected caption comes from the text table by its key, so rewording it does not break
    // the test.
    const std::string builtIn = E().GetTexts().Get(FooterInfoHandler::kDefaultWebsiteCaption);
    for (const Case& c : cases) {
        UserProperty::LandingPageInfo = c.block ? LandingPageInfo::Parse(Json::Parse(c.block)) : nullptr;
        // The buttons are built anew for every row, after the data is set, because the captions
        // are taken while the component is created.
        auto buttons = E().GetAssets().Instantiate(*Assets::ParseText(kButtons, "test"));
        const std::string what = c.block ? c.block : "no block";
        EXPECT_EQ(buttons->FindDeep("SiteText")->Get<Label>()->Text(), c.site ? c.site : builtIn) << what;
        EXPECT_TRUE(buttons->FindDeep("Site")->ActiveSelf()) << what;
        EXPECT_EQ(buttons->FindDeep("Casino")->ActiveSelf(), c.casino) << what;
        EXPECT_EQ(buttons->FindDeep("Sports")->ActiveSelf(), c.sports) << what;
        EXPECT_EQ(buttons->FindDeep("Home")->ActiveSelf(), c.home) << what;
        // Without a block the home button is there, but its caption is emptied and does not keep
        // the "x" from the markup.
        if (!c.block) EXPECT_TRUE(buttons->FindDeep("HomeText")->Get<Label>()->Text().empty()) << what;
    }
}

} // namespace hv::test
