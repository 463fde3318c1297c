// Every notification pop-up and toast drawn for real (offscreen, with the art and the fonts) at both reference
// sizes, in both languages, and saved as a picture into $TEST_SHOTS (else the working folder) for a look by eye.
// The checks are the ones a picture can fail by itself: no label spills out of its box, nothing is cropped.
#include "engine/Assets.h"
#include "engine/Ui.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Label.h"
#include "messages/MessagesNeighbours.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/NotificationManager.h"
#include "platform/video/SavePng.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include "support/EngineFixture.h"
#include <cstdlib>
#include <functional>

namespace hv::test {
namespace {

// Frames run after a pop-up is filled and before it is drawn and measured, so that the picture and
// the checks see the same settled layout.
constexpr int kSettleFrames = 40;

struct Shot {
    const char* name;
    std::function<void()> open;
};

// The parameter is the window size in pixels and the language code. Both also go into the
// picture's file name, so runs do not overwrite each other.
class NotificationGalleryTest : public EngineTest, public testing::WithParamInterface<std::tuple<Vec2i, std::string>> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        auto [size, language] = GetParam();
        E().GetTexts().SetLanguage(language);
        // The window and renderer must exist before DrawServices, which is built from the
        // renderer, the fonts and the picture decoder. If either is missing, the assertion stops
        // SetUp and prints the reason from video.error.
        video = CreateVideo("gallery", size);
        ASSERT_TRUE(video.window && video.renderer) << video.error;
        std::string error;
        fonts = SdlFontRasterizer::Open(error);
        ASSERT_TRUE(fonts) << error;
        draw = std::make_unique<DrawServices>(*video.renderer, *fonts, pictures, E().GetAssets().PathOf("art"));
        E().GetUi().SetTargets(video.window.get(), video.renderer.get());
        MessagesNeighbours::Reset();
        canvas = W().Create("Canvas");
        canvas->Add<Canvas>();
        // The lobby goes onto the canvas first and pop-ups are added to the same canvas later,
        // which places them in front of it.
        E().GetAssets().Instantiate(*Assets::ParseText(kScene, "gallery.xml"), canvas);
    }
    void TearDown() override {
        // The UI is given null targets while the window and renderer still exist, so it keeps no
        // pointer to them once the fixture is destroyed. The draw services are released after the
        // engine's own teardown but before the video and fonts they were built from.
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
        // Drawing has to come first, since ReadPixels takes back what the renderer holds. The name
        // joins shot, size and language, for example notif_news_1334x750_en.png.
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
            // Empty labels and those under an inactive parent are not on the picture, so their
            // boxes do not matter.
            if (label->Text().empty() || !label->Owner()->ActiveInHierarchy()) continue;
            Vec2 box = label->Owner()->Size();
            // A wrapping label is measured at its box's width, so overflow shows up as extra
            // height. Other labels are measured with 0 in place of a width, so a long line shows
            // up as extra width.
            Vec2 wanted = label->PreferredSize(label->wrap ? box.x : 0);
            if (label->fit) continue; // shrinks itself down to minSize; checked by its widget's own tests
            // One unit of slack absorbs rounding: text 300.6 wide passes in a box of 300, text
            // 301.5 wide does not.
            EXPECT_LE(wanted.x, box.x + 1) << name << ": '" << label->Text() << "' is wider than its box";
            EXPECT_LE(wanted.y, box.y + 1) << name << ": '" << label->Text() << "' is taller than its box";
        }
    }

    /// The pop-up's panel lies wholly on the canvas: nothing is cropped at either reference size.
    void ExpectPanelInside(const std::string& name, const std::string& panelName) {
        auto panel = canvas->FindDeep(panelName, false);
        ASSERT_TRUE(panel) << name;
        // The limits are in canvas units, the same space as the corners, and not in the window's
        // pixels.
        Vec2 units = canvas->Get<Canvas>()->SizeUnits();
        Vec2 corners[4];
        panel->CanvasCorners(corners);
        // All four corners are tested against both axes, so a panel sticking out on any side
        // fails. A corner exactly on the edge passes.
        for (auto& c : corners) {
            EXPECT_GE(c.x, 0) << name;
            EXPECT_GE(c.y, 0) << name;
            EXPECT_LE(c.x, units.x) << name;
            EXPECT_LE(c.y, units.y) << name;
        }
    }

    // Members are destroyed in reverse order, so the draw services go before the decoder, fonts
    // and video they were made from. Keep them declared after those three.
    Video video;
    std::unique_ptr<SdlFontRasterizer> fonts;
    SdlImageDecoder pictures;
    std::unique_ptr<DrawServices> draw;
    Ref<Object> canvas;
};

TEST_P(NotificationGalleryTest, EveryPopup) {
    auto manager = NotificationManager::Instance();
    // The texts have the shape a server notification has, and the first part of each pair names
    // the picture file and labels the failures.
    const std::pair<const char*, const char*> shots[] = {
        {"notif_news",
         R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T1","detail":{"title":["Lobby news"],"cont":[{
             "title":["Three new machines"],"msg":["Royal Gems, Lucky Sevens and Golden Bells are open now.",
             "Spin today for a welcome bonus."],
             "btn":[{"txt":"Play now","cmd":"CLOSE"},{"txt":"Later","cmd":"CLOSE"}]}]}}})"},
        {"notif_unlock",
         R"({"notif":{"key":"GAME_UNLOCK","typ":0,"vtyp":"T1","data":{"lvl":"8"},"detail":{"cont":[{
             "title":["Two new games for you"],"msg":["Pick one and play it now."],
             "btn":[{"txt":"Play","cmd":"LOAD_VIEW","acont":{}}]}]}}})"},
        {"notif_toast",
         R"({"notif":{"key":"LEVEL_TOAST","typ":2,"vtyp":"T1","data":{"lvl":"12","displayName":"Ada Lovelace"}}})"},
    };
    for (const auto& [name, text] : shots) {
        auto message = NotificationMessage::Parse(text);
        ASSERT_TRUE(message) << name;
        // The pop-up is created straight from the asset named by the parsed message, so the
        // manager's queue plays no part. The manager is only handed over as the first SetAsset
        // argument, with the message as the second.
        auto popup = E().GetAssets().Instantiate(message->popupAsset, canvas);
        popup->Get<AbstractNotificationPopupHandler>()->SetAsset(Value(Ref<Component>(manager.Get())),
                                                                 Args{Value(message)});
        Frames(kSettleFrames);
        Save(name);
        ExpectTextsFit(name);
        // An Auto notification is measured by its root object. The others are measured by their
        // child "Panel", which leaves the rest of the pop-up out of the check.
        ExpectPanelInside(name, message->notifType == NotificationType::Auto ? popup->Name() : "Panel");
        // The pop-up must be gone before the next shot: the label check walks the whole canvas and
        // the panel is found by name, so a leftover would be drawn, measured or picked by mistake.
        DestroyNow(popup);
        Frames(1);
    }
}

// Two sizes and two languages give four runs of three shots each, so twelve pictures in all.
INSTANTIATE_TEST_SUITE_P(Sizes, NotificationGalleryTest,
                         testing::Combine(testing::Values(Vec2i{1334, 750}, Vec2i{750, 1334}),
                                          testing::Values(std::string("en"), std::string("it"))),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, hence names such as 1334x750_en.
                             auto size = std::get<0>(info.param);
                             return std::to_string(size.x) + "x" + std::to_string(size.y) + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
} // namespace hv::test
