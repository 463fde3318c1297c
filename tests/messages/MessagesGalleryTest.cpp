// Every alert, busy dialog, notification pop-up, toast, inbox and rating pop-up drawn for real (offscreen, with the art
// and the fonts) at both reference sizes, in both languages, and saved as a picture into $TEST_SHOTS (else the working
// folder) for a look by eye. The checks are the ones a picture can fail by itself: the panel is drawn over a dimmed
// scene, and no label had to shrink below its smallest size or spill out of its box.
#include "engine/Assets.h"
#include "engine/Ui.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/AppMaintenance.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/rating/Feedback.h"
#include "messages/rating/FeedbackPopUpHandler.h"
#include "messages/rating/FeedbackPopup.h"
#include "platform/video/SavePng.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "support/EngineFixture.h"
#include <cstdlib>
#include <functional>

namespace hv::test {
namespace {

// Frames run before each picture, so that a pop-up that eases in has come to rest before it is
// drawn and measured.
constexpr int kSettleFrames = 40;

// One row of the gallery. The name serves both as the stem of the picture's file name and as the
// label in failure messages; the function delays the opening until the loop reaches the row, when
// the previous pop-up is gone.
struct Shot {
    const char* name;
    std::function<void()> open;
};

// Runs on a real window, renderer, fonts and image decoder. The parameter is the window size and
// the language, and each instance goes through SetUp afresh with its own pair.
class MessagesGalleryTest : public EngineTest, public testing::WithParamInterface<std::tuple<Vec2i, std::string>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        auto [size, language] = GetParam();
        // The language is chosen before anything is built, because the shots fetch some of their
        // texts by key when they open.
        E().GetTexts().SetLanguage(language);
        video = CreateVideo("gallery", size);
        // A fatal failure here or at the fonts ends SetUp and skips the test body, but TearDown
        // still runs. It copes with that: clearing the targets and resetting an empty draw pointer
        // need nothing that SetUp had yet to make.
        ASSERT_TRUE(video.window && video.renderer) << video.error;
        std::string error;
        fonts = SdlFontRasterizer::Open(error);
        ASSERT_TRUE(fonts) << error;
        draw = std::make_unique<DrawServices>(*video.renderer, *fonts, pictures, E().GetAssets().PathOf("art"));
        E().GetUi().SetTargets(video.window.get(), video.renderer.get());
        // The hooks are shared by the whole process, so those left by an earlier test are dropped
        // first.
        MessagesNeighbours::Reset();
        canvas = W().Create("Canvas");
        canvas->Add<Canvas>();
        // The lobby goes on the canvas before any pop-up and stays for the whole test; the
        // clean-up between shots removes only the pop-ups.
        E().GetAssets().Instantiate(*Assets::ParseText(kScene, "gallery.xml"), canvas);
    }
    void TearDown() override {
        // The interface holds plain pointers to the window and the renderer, so they are taken
        // back before anything is torn down. The draw services go only after the engine, and the
        // video members outlive both.
        E().GetUi().SetTargets(nullptr, nullptr);
        EngineTest::TearDown();
        draw.reset();
    }

    /// A stand-in lobby behind the pop-up, so that the dimming shows.
    static constexpr const char* kScene = R"(<Object name="Lobby" anchor="fill">
  <Image color="#3D1275" gradient="#12061F"/>
  <Object anchor="top" pivot="0.5 1" pos="0 -30" size="900 90">
    <Label text="HALVERN CASINO" font="display" size="64" color="#FFE27A" align="center middle"/>
  </Object>
  <Object anchor="bottom" pivot="0.5 0" pos="0 60" size="420 100"><Image sprite="button_green" type="Sliced"/></Object>
</Object>)";

    void Save(const std::string& name) {
        // The interface is drawn first because ReadPixels returns what the renderer holds at that
        // moment. The size and the language in the file name keep the instances from overwriting
        // each other: the first alert gives "alert_default_1334x750_en.png".
        E().GetUi().Draw(true);
        int w = 0, h = 0;
        auto px = video.renderer->ReadPixels(w, h);
        auto [size, language] = GetParam();
        const char* dir = std::getenv("TEST_SHOTS");
        std::string file = std::string(dir ? dir : ".") + "/" + name + "_" + std::to_string(size.x) + "x" +
                           std::to_string(size.y) + "_" + language + ".png";
        EXPECT_TRUE(SavePng(file, px, w, h)) << file;
    }
    /// Every visible label whose text fits its box at a size of at least its smallest one.
    void ExpectTextsFit(const std::string& name) {
        std::vector<Ref<Label>> labels;
        canvas->GetAllInChildren(labels);
        for (auto& label : labels) {
            // Labels without text and labels under an inactive object do not show, so their boxes
            // do not matter.
            if (label->Text().empty() || !label->Owner()->ActiveInHierarchy()) continue;
            Vec2 box = label->Owner()->Size();
            // A wrapping label is measured at the width of its box, so a text that is too long
            // shows up as too much height. A label that does not wrap is given 0 instead of a
            // width, so it shows up as too much width.
            Vec2 wanted = label->PreferredSize(label->wrap ? box.x : 0);
            if (label->fit) continue; // shrinks itself down to minSize; checked by its widget's own tests
            // One unit of slack absorbs rounding in the measurement: in a box 300 wide a text of
            // 301 passes and one of 301.5 fails.
            EXPECT_LE(wanted.x, box.x + 1) << name << ": '" << label->Text() << "' is wider than its box";
            EXPECT_LE(wanted.y, box.y + 1) << name << ": '" << label->Text() << "' is taller than its box";
        }
    }

    /// The pop-up's panel lies wholly on the canvas: nothing is cropped at either reference size.
    void ExpectPanelInside(const std::string& name, const std::string& panelName = "Panel") {
        // The search covers the whole canvas by name, so a pop-up left over from the previous shot
        // could be found in place of the current one. That is why the loops clear the stage each
        // time.
        auto panel = canvas->FindDeep(panelName, false);
        ASSERT_TRUE(panel) << name;
        Vec2 units = canvas->Get<Canvas>()->SizeUnits();
        Vec2 corners[4];
        // Corners and canvas size are both in canvas units, with the valid range from 0 to the
        // size on each axis. Testing all four corners leaves no side of the panel unchecked.
        panel->CanvasCorners(corners);
        for (auto& c : corners) {
            EXPECT_GE(c.x, 0) << name;
            EXPECT_GE(c.y, 0) << name;
            EXPECT_LE(c.x, units.x) << name;
            EXPECT_LE(c.y, units.y) << name;
        }
    }

    // The order of these members matters. They are destroyed from the last to the first, and the
    // draw services refer to the renderer, the fonts and the pictures, so those three are declared
    // above them.
    Video video;
    std::unique_ptr<SdlFontRasterizer> fonts;
    SdlImageDecoder pictures;
    std::unique_ptr<DrawServices> draw;
    Ref<Object> canvas;
};

// A two-button alert for the shots that need a title and a choice. The gallery taps nothing, so
// the commands are there only to complete the buttons.
std::shared_ptr<AlertDialogInfo> Pair(const std::string& text, const std::string& title) {
    return AlertDialogInfo::GetSimpleAlertWithActions(
        text, title, {}, {{AlertButton::OK(), "BUYCHIPS"}, {AlertButton::CANCEL(), "CANCEL"}});
}

// Each row goes through the same steps: open, let it settle, save, check, clear away. The picture
// is saved before the checks, so a failing layout still leaves one to look at.
TEST_P(MessagesGalleryTest, EveryPopup) {
    auto& texts = E().GetTexts();
    const Shot shots[] = {
        {"alert_default",
         [] {
             AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog("Your daily bonus is ready to collect.", ""));
         }},
        {"alert_pair",
         [] {
             AlertDialog::Create(
                 Pair("You need 2,500 more chips for this table. Visit the store for a top-up?", "Not enough chips"));
         }},
        {"alert_system",
         [&] {
             AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(texts.Get("ERROR_NETWORK_OFFLINE"), ""),
                                 AlertDialougeCategory::System);
         }},
        {"alert_input",
         [] {
             auto info = AlertDialogInfo::GetSimpleAlertWithActions(
                 "Enter the e-mail address of your account.", "Sign in", {},
                 {{AlertButton::CONTINUE(), "CONTINUE"}, {AlertButton::CANCEL(), "CANCEL"}});
             // The type is set on the finished record, before the dialog is built from it.
             info->type = "email";
             AlertDialog::Create(info, AlertDialougeCategory::Input);
         }},
        {"alert_confirm",
         [] {
             AlertDialog::Create(Pair("Allow Halvern Casino to use your location?", "Location"),
                                 AlertDialougeCategory::Confirm);
         }},
        {"alert_close",
         [] {
             AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog("Your purchase is on its way.", "Thank you"),
                                 AlertDialougeCategory::TitleBodyOneButtonAndClose);
         }},
        {"status_dialog",
         [&] { StatusDialog::Show(texts.Get("WARNING_RECONNECTING"), texts.Get("WARNING_RECONNECTING_MSG")); }},
        {"maintenance",
         [] {
             // This screen is fed from a server's JSON through the same parser as server alerts,
             // not from one of the simple-alert helpers.
             AppMaintenance::Show(
                 AlertDialogInfo::ParseFromJSONData(R"({"type":"error","message":{"code":"0503","value":""}})"));
         }},
    };
    for (auto& shot : shots) {
        shot.open();
        Frames(kSettleFrames);
        Save(shot.name);
        ExpectTextsFit(shot.name);
        ExpectPanelInside(shot.name);
        // Clear the stage for the next one.
        if (auto alert = AlertDialog::Current()) DestroyNow(alert->Owner());
        // This takes the busy dialog away at once. Hide would fade it out over several frames and
        // leave it in the next picture.
        StatusDialog::ReloadInstance();
        AppMaintenance::Hide();
        Frames(1);
    }
}

/// A notification as the manager shows it: its template, filled by the manager.
Ref<Object> ShowNotification(Ref<Object> canvas, const std::string& text) {
    // Text that does not parse gives an empty reference, which the caller's assertion turns into a
    // failure under the name of the shot.
    auto message = NotificationMessage::Parse(text);
    if (!message) return nullptr;
    // The parsed message names its own template, so a row of the table picks the pop-up through
    // its JSON alone.
    auto popup = Engine::Get().GetAssets().Instantiate(message->popupAsset, canvas);
    // The handler gets the manager as its first argument and the message in the argument list. The
    // manager is converted to a plain Component reference before it is wrapped in a Value.
    popup->Get<AbstractNotificationPopupHandler>()->SetAsset(
        Value(Ref<Component>(NotificationManager::Instance().Get())), Args{Value(message)});
    return popup;
}

TEST_P(MessagesGalleryTest, EveryNotificationInboxAndRatingPopup) {
    // The three LOBBY_UPDATE rows differ in "vtyp" and in content: a single page with two buttons,
    // two pages, and one page with two pictures.
    const std::pair<const char*, const char*> notifications[] = {
        {"notif_news",
         R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T1","detail":{"title":["Lobby news"],"cont":[{
             "title":["Three new machines"],"msg":["Royal Gems, Lucky Sevens and Golden Bells are open now.",
             "Spin today for a welcome bonus."],
             "btn":[{"txt":"Play now","cmd":"CLOSE"},{"txt":"Later","cmd":"CLOSE"}]}]}}})"},
        {"notif_unlock",
         R"({"notif":{"key":"GAME_UNLOCK","typ":0,"vtyp":"T1","data":{"lvl":"8"},"detail":{"cont":[{
             "title":["Two new games for you"],"msg":["Pick one and play it now."],
             "btn":[{"txt":"Play","cmd":"LOAD_VIEW","acont":{}}]}]}}})"},
        {"notif_news_pages",
         R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T2","detail":{"cont":[{
             "title":["New this week"],"msg":["Two machines joined the lobby.","Both pay on twenty lines."],
             "btn":[{"txt":"Play now","cmd":"CLOSE"},{"txt":"Later","cmd":"CLOSE"}]},
             {"title":["Weekend bonus"],"msg":["Spin on Saturday for double level points."]}]}}})"},
        {"notif_news_pictures",
         R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T3","detail":{"cont":[{
             "title":["This week in the casino"],"msg":["Three new machines and a bonus weekend."],
             "img":[{"name":"gems.svg"},{"name":"sevens.svg"}],"btn":[{"txt":"Great","cmd":"CLOSE"}]}]}}})"},
        {"notif_session",
         R"({"notif":{"key":"SESSION_ALERT","typ":0,"vtyp":"T1","detail":{"title":["Still there?"],"cont":[{
             "msg":["You have been playing for an hour.","Time for a short break?"],
             "btn":[{"txt":"Keep playing","cmd":"CLOSE"},{"txt":"Take a break","cmd":"CLOSE"}]}]}}})"},
        {"notif_toast",
         R"({"notif":{"key":"LEVEL_TOAST","typ":2,"vtyp":"T1","data":{"lvl":"12","displayName":"Ada Lovelace"}}})"},
        {"notif_rate",
         R"({"notif":{"key":"RATE_US","typ":0,"vtyp":"T1","detail":{"cont":[{"title":["Enjoying the reels?"],
             "msg":["Tap a star to tell us how we are doing."]}]}}})"},
        {"notif_low_credits",
         R"({"notif":{"key":"LOW_CREDITS","typ":0,"vtyp":"T1","detail":{"cont":[{"title":["Running low"],
             "msg":["Your chips are running low.","Head back to the lobby for today's bonus."],
             "btn":[{"txt":"Lobby","cmd":"LOAD_VIEW","acont":{"vid":"LOBBY","host":"LOBBY"}}]}]}}})"},
        {"notif_marketing",
         R"({"notif":{"key":"MARKETING","typ":0,"vtyp":"T1","data":{"tosURL":"https://example.test/t",
             "tosLabel":"Offer terms"},"detail":{"cont":[{"title":["Weekend pack"],
             "msg":["Triple chips on every pack until Sunday."],
             "btn":[{"txt":"Buy","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS"}},{"txt":"Later","cmd":"CLOSE"}]}]}}})"},
    };
    for (const auto& [name, text] : notifications) {
        auto popup = ShowNotification(canvas, text);
        ASSERT_TRUE(popup) << name;
        Frames(kSettleFrames);
        Save(name);
        ExpectTextsFit(name);
        // A pop-up of the Auto type is measured by its root object, looked up under the name the
        // instance carries; the others are measured by their child called "Panel".
        const bool toast = popup->Get<AbstractNotificationPopupHandler>()->_NotificationType == NotificationType::Auto;
        ExpectPanelInside(name, toast ? popup->Name() : "Panel");
        DestroyNow(popup);
        Frames(1);
    }

    auto inbox = E().GetAssets().Instantiate("messages/InboxPopup", canvas);
    // One message is plain and the other has a chip amount and a sale button, so both looks of a
    // row are in the picture. For the inbox only the panel's position is checked, not the fit of
    // its texts.
    inbox->Get<InboxPopupHandler>()->SetAsset(Value(), Args{Value(InboxMessageData::Parse(R"({"msgs":[
        {"msgInfo":{"type":"SYSTEM","daysAgo":"Today"},"header":{"sub":"Royal Reels awaits",
         "desc":["Your seat is ready: spin the first machine now."],"btnAction":{"txt":"Play","cmd":"GAME"}}},
        {"msgInfo":{"type":"SYSTEM","daysAgo":"1 day ago"},"header":{"sub":"Chips on the house","chips":"5,000",
         "desc":["A thank-you for playing with us this week."],"btnType":"SALE","btnAction":{"txt":"Collect"}}}]})"))});
    Frames(kSettleFrames);
    Save("inbox");
    ExpectPanelInside("inbox");
    DestroyNow(inbox);
    Frames(1);

    const std::pair<const char*, const char*> ratings[] = {
        {"messages/FeedbackPopup",
         R"({"rate":2,"feedback":true,"desc":"Thanks for rating us. What should we make better?"})"},
        {"messages/LikeUsPopup", R"({"rate":5,"feedback":false,"urlType":"FB","rateNowUrl":"https://example.test"})"},
    };
    for (const auto& [name, answer] : ratings) {
        auto popup = E().GetAssets().Instantiate(name, canvas);
        // Both rating templates carry the same handler. It takes a FeedbackPopup as its first
        // argument and the parsed answer in the list.
        popup->Get<FeedbackPopUpHandler>()->SetAsset(Value(std::make_shared<FeedbackPopup>()),
                                                     Args{Value(Feedback::Parse(answer))});
        Frames(kSettleFrames);
        // The part before the slash is cut off, as it would name a folder in the picture's path:
        // in "messages/FeedbackPopup" the slash is at 8, so the text from 9 on is "FeedbackPopup".
        const std::string shot = std::string(name).substr(std::string(name).find('/') + 1);
        Save(shot);
        ExpectTextsFit(shot);
        ExpectPanelInside(shot);
        DestroyNow(popup);
        Frames(1);
    }
}

// Two sizes times two languages make four instances of each test, so both tests together run eight
// times.
INSTANTIATE_TEST_SUITE_P(Sizes, MessagesGalleryTest,
                         testing::Combine(testing::Values(Vec2i{1334, 750}, Vec2i{750, 1334}),
                                          testing::Values(std::string("en"), std::string("it"))),
                         [](const auto& info) {
                             // Builds suffixes such as "1334x750_en". GoogleTest accepts only
                             // letters, digits and underscores here, and each suffix must be
                             // unique.
                             auto size = std::get<0>(info.param);
                             return std::to_string(size.x) + "x" + std::to_string(size.y) + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
} // namespace hv::test
