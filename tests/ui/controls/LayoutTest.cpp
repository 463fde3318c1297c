// Layout pieces on the injected clock: the row and column arrangement, fitting the parent, the text fitter's bounds
// and line limit, the orientation sensor's callbacks, the orientation components, the marquee and the cut-out.
#include "app/core/ProcessStatics.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/controls/layout/ContentSizeFitHandler.h"
#include "ui/controls/layout/DisplayImage.h"
#include "ui/controls/layout/ImageBorder.h"
#include "ui/controls/layout/MarqueeRectTransform.h"
#include "ui/controls/layout/RichTextGUIFitter.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"
#include <cmath>

namespace hv {
namespace {

// Builds small templates, lets a set number of frames pass and compares the positions, sizes and
// callbacks with figures that can be worked out by hand. The size handlers, text fitters, marquee
// and DisplayImage do their work on a frame, so Frames comes before their results are read; the
// orientation components and the cut-out are checked without one. The sensor's callback list and
// the orientation hook are reached through static calls and outlive a single screen, so TearDown
// resets the statics after each test.
class LayoutTest : public test::WidgetTest {
protected:
    // The statics are reset first, while the base fixture still stands, and the base class takes
    // the rest down afterwards.
    void TearDown() override {
        ProcessStatics::ResetAll();
        WidgetTest::TearDown();
    }
    static std::vector<float> Xs(const Ref<Object>& parent) {
        std::vector<float> xs;
        for (auto& c : parent->Children())
            if (c->ActiveSelf()) xs.push_back(c->Place().position.x);
        return xs;
    }
};

// Three children take 100 + 50 + 100 and two gaps of 10, so 270 of 400; half of the remaining 130
// puts the first at 65, the next at 65 + 100 + 10 = 175, then 235. The inactive fourth adds a gap
// but no width: 280 used, so the start moves to 60.
TEST_F(LayoutTest, ARowStartsWhereItsAlignmentPutsItAndCountsInactiveChildrenInTheGaps) {
    const char* row = R"(<Object size="400 200"><ContentSizeFitHandler _SpaceBetweenChilds="10"/>
  <Object size="100 40"/><Object size="50 60"/><Object size="100 40"/>%s</Object>)";
    auto make = [&](const char* extra) {
        char xml[512];
        // snprintf cuts the text at 512 bytes. The row template fills a good part of that, so a
        // much longer extra child would leave broken markup and needs a bigger buffer.
        std::snprintf(xml, sizeof xml, row, extra);
        auto o = Make(xml);
        Frames(1);
        return o;
    };
    auto three = make("");
    EXPECT_EQ(Xs(three), (std::vector<float>{65, 175, 235}));
    // With the pivot at the left edge, the x values above are left edges and need no half width
    // added.
    EXPECT_EQ(three->Child(0)->Place().pivot, (Vec2{0, 0.5f})); // left edge, vertically centred
    EXPECT_EQ(three->Child(0)->Place().anchorMin, (Vec2{0, 0.5f}));
    auto four = make(R"(<Object size="100 40" active="false"/>)");
    EXPECT_EQ(Xs(four), (std::vector<float>{60, 170, 230}));
    EXPECT_EQ(four->Child(3)->Place().position.x, 0); // not placed
}

TEST_F(LayoutTest, AColumnAndFittingTheParent) {
    auto column = Make(R"(<Object size="300 400"><ContentSizeFitHandler _Direction="Vertical"
      _AlignmentType="BottomRight" _SpaceBetweenChilds="5" _PaddingTop="7"/>
  <Object size="100 40"/><Object size="50 60"/></Object>)");
    Frames(1);
    // Content 40 + 5 + 60 + 7 = 112 high, at the bottom of 400: the first child starts 288 down, then 7 more.
    EXPECT_EQ(column->Child(0)->Place().position, (Vec2{0, -295}));
    // The first child's 295, its height of 40 and the gap of 5 give 340. The values are negative
    // because they run down from the top.
    EXPECT_EQ(column->Child(1)->Place().position, (Vec2{0, -340}));
    EXPECT_EQ(column->Child(1)->Place().pivot, (Vec2{1, 1}));

    // The width comes to 100 + 10 + 50 = 160, under the limit of 1000, so it stands. The tallest
    // child is 60 high, which the limit of 50 cuts.
    auto capped = Make(R"(<Object size="300 400"><ContentSizeFitHandler _FitChild="true" _FitDirection="Both"
      maxWidth="1000" maxHeight="50" _SpaceBetweenChilds="10"/><Object size="100 40"/><Object size="50 60"/></Object>)");
    auto unset =
        Make(R"(<Object size="300 400"><ContentSizeFitHandler _FitChild="true"/><Object size="100 40"/></Object>)");
    Frames(1);
    EXPECT_EQ(capped->Place().size, (Vec2{160, 50})); // the children's width, the capped height
    EXPECT_EQ(capped->Child(0)->Place().position.x, 0);
    // The height stays at 400 because without _FitDirection the width alone is fitted.
    EXPECT_EQ(unset->Place().size, (Vec2{0, 400})); // an unset maximum width gives no width at all
}

TEST_F(LayoutTest, TheTextFitterKeepsToItsBoundsAndLineLimit) {
    auto root = Make(R"(<Object size="1000 40"><Label size="24" text="short"/>
  <RichTextGUIFitter _FitDirection="Both" minWidth="120" maxWidth="300" maxLine="2"/></Object>)");
    auto label = root->Get<Label>();
    Frames(1);
    // Measured without a width, so this is the height of a single unwrapped line and serves as the
    // unit for the line limit below.
    float oneLine = label->PreferredSize().y;
    EXPECT_EQ(root->Place().size.x, 120); // at least the minimum
    EXPECT_NEAR(root->Place().size.y, oneLine, 0.01f);

    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "lorem ipsum ";
    label->SetText(text); // far wider than 300, many lines at that width
    Frames(2);
    EXPECT_EQ(root->Place().size.x, 300);
    float kept = root->Place().size.y;
    // Makes sure that the text really needs more than the two allowed lines at 300 wide; otherwise
    // the unchanged height below would prove nothing.
    EXPECT_GT(label->PreferredSize(300).y, 2 * oneLine);
    Frames(3);
    EXPECT_EQ(root->Place().size.y, kept); // past the line limit the height stays

    auto idle = Make(R"(<Object size="77 33"><Label text="any"/><RichTextGUIFitter/></Object>)");
    Frames(1);
    EXPECT_EQ(idle->Place().size, (Vec2{77, 33})); // no fit direction: untouched
}

// Badge counts against the room because it has a fitter of its own. Plain has none, so its 90 is
// not taken off; with it the result would be 328 instead of 418.
TEST_F(LayoutTest, TheTextFitterTakesItsMaximumWidthFromTheRoomItsRowLeaves) {
    auto row = Make(R"(<Object id="row" size="600 60"><HorizontalLayout padding="10 0 10 0" spacing="8"/>
  <Object name="Name" size="100 40"><Label text="a name"/>
    <RichTextGUIFitter autoAdjustMaxWidth="true" _HorizontalLayoutGroup="#row" _ParentRectTransform="#row" offset="4"/></Object>
  <Object name="Badge" size="150 40"><Label text="VIP"/><RichTextGUIFitter/></Object>
  <Object name="Plain" size="90 40"/></Object>)");
    Frames(1);
    // 600 less the other fitter (150), both paddings (20), the spacing once (8) and the offset (4).
    EXPECT_EQ(Find<RichTextGUIFitter>(row, "Name")->maxWidth, 418);
}

// Notes each orientation it is told, then takes itself off the sensor's list once the awaited one
// comes. The removal happens inside the callback, so the sensor must cope with its list shrinking
// during a call.
class Waiter : public Component {
public:
    void Seen(DeviceOrientation o) {
        seen.push_back(o);
        // The delegate is bound anew here, so the list has to find its entry by object and method,
        // not by the delegate first handed in.
        if (o == waitFor)
            ScreenOrientationSensor::DeRegisterCallback(
                ScreenOrientationSensor::DeviceOrientationCallback::Bind(this, &Waiter::Seen));
    }
    DeviceOrientation waitFor = DeviceOrientation::LandscapeLeft;
    std::vector<DeviceOrientation> seen;
};

// Two portrait frames reach a twice and b once, since b leaves at its first Portrait. After the
// turn a gets one LandscapeLeft and leaves, which makes three; the other two frames find the list
// empty.
TEST_F(LayoutTest, TheSensorCallsEveryWaiterEachFrameUntilItRemovesItself) {
    auto sensor = Make(R"(<Object><ScreenOrientationSensor/></Object>)");
    auto a = sensor->Add<Waiter>(), b = sensor->Add<Waiter>();
    b->waitFor = DeviceOrientation::Portrait;
    using CB = ScreenOrientationSensor::DeviceOrientationCallback;
    ScreenOrientationSensor::SetDeviceOrientationCallback(CB::Bind(a.Get(), &Waiter::Seen));
    ScreenOrientationSensor::SetDeviceOrientationCallback(CB::Bind(b.Get(), &Waiter::Seen));
    E().GetUi().SetScreenPixels({750, 1334});
    Frames(2);
    EXPECT_EQ(a->seen.size(), 2u); // still waiting for landscape
    EXPECT_EQ(b->seen, (std::vector<DeviceOrientation>{DeviceOrientation::Portrait}));
    E().GetUi().SetScreenPixels({1334, 750});
    Frames(3);
    EXPECT_EQ(a->seen.back(), DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(a->seen.size(), 3u);
    EXPECT_EQ(ScreenOrientationSensor::CallbackCount(), 0u);

    ScreenOrientationSensor::SetDeviceOrientationCallback(CB::Bind(a.Get(), &Waiter::Seen));
    DestroyNow(sensor);
    EXPECT_EQ(ScreenOrientationSensor::CallbackCount(), 0u); // a destroyed sensor empties the list
}

TEST_F(LayoutTest, OrientationComponentsTurnTheScreenWhenTheirSceneStartsUnlessItIsAlreadyThatWay) {
    std::vector<ScreenOrientation> asked;
    StartupNeighbours::Get().setOrientation = [&](ScreenOrientation o) {
        asked.push_back(o);
        E().GetUi().SetScreenPixels(o == ScreenOrientation::Portrait ? Vec2i{750, 1334} : Vec2i{1334, 750});
    };
    Make(R"(<Object><Orientation_Landscape/></Object>)"); // the test screen lies already
    Make(R"(<Object><Orientation_Portrait/></Object>)");
    Make(R"(<Object><Orientation_Portrait/></Object>)");
    Make(R"(<Object><Orientation_Landscape/></Object>)");
    EXPECT_EQ(asked, (std::vector<ScreenOrientation>{ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}));
}

// Sixty frames cover about 100 units, so one step is about 1.67 and the tolerance of 2 is little
// more than a step.
TEST_F(LayoutTest, TheMarqueeRunsAtItsSpeedAndJumpsBackPastItsEnd) {
    auto ticker =
        Make(R"(<Object size="200 40" pos="0 12"><MarqueeRectTransform endPos="-500" resetPos="300"/></Object>)");
    Frames(60);
    EXPECT_NEAR(ticker->Place().position.x, -100, 2); // 100 units a second, to the left
    EXPECT_EQ(ticker->Place().position.y, 12);
    float last = ticker->Place().position.x;
    int frames = 0;
    // Runs while x keeps falling and ends at the first frame that jumps up, leaving in last the
    // position just before the jump. About 240 frames are needed from -100 to -500; the limit of
    // 400 ends the loop if no jump comes.
    while (ticker->Place().position.x <= last && frames < 400) {
        last = ticker->Place().position.x;
        Frames(1);
        ++frames;
    }
    EXPECT_GE(-last, 495);
    EXPECT_EQ(ticker->Place().position.x, 300); // jumped back
    Frames(30);
    EXPECT_LT(ticker->Place().position.x, 300); // and runs on from there
}

// The default rectangle 1 1 2 2 opens columns and rows 1 and 2, so (3, 1) is already solid. In the
// same way {20, 10, 5, 5} opens 20 to 24 across and 10 to 14 up, which leaves 25 solid.
TEST_F(LayoutTest, ACutOutLeavesOnlyTheLastHoleAndIsUndoneOnReset) {
    auto overlay = Make(R"(<Object anchor="fill"><Image color="#000000B0"/>
  <ImageBorder textureSize="40 30" defaultBorderSize="1 1 2 2" isSetBorderOnAwake="true"/></Object>)");
    auto border = overlay->Get<ImageBorder>();
    ASSERT_TRUE(border->HasTexture());
    EXPECT_EQ(border->AlphaAt(1, 1), 0);
    EXPECT_EQ(border->AlphaAt(3, 1), 255);

    border->SetBorderSize({10, 5, 4, 6}); // left 10, bottom 5, 4 high, 6 wide
    border->SetBorderSize({20, 10, 5, 5});
    EXPECT_EQ(border->AlphaAt(1, 1), 255);
    EXPECT_EQ(border->AlphaAt(12, 6), 255); // the first hole is gone
    EXPECT_EQ(border->AlphaAt(20, 10), 0);
    EXPECT_EQ(border->AlphaAt(24, 14), 0);
    EXPECT_EQ(border->AlphaAt(25, 14), 255);
    EXPECT_EQ(border->BorderSize(), (BorderRect{1, 1, 2, 2})); // reading gives the template's rectangle

    allowErrors = true;
    // Past the right edge, too large for whole numbers, or not a number: logged, nothing cut.
    const BorderRect outside[] = {{35, 0, 5, 10}, {3e9f, 0, 5, 5}, {0, 2e9f, 2e9f, 5}, {std::nanf(""), 0, 5, 5}};
    // A good hole is cut before each bad rectangle, so a solid (20, 10) afterwards shows that the
    // refused call still closed the earlier hole. {35, 0, 5, 10} ends at 35 + 10 = 45 on a texture
    // 40 wide. In the third rectangle 2e9 fits a 32-bit integer but the sum 4e9 does not.
    for (const auto& rect : outside) {
        border->SetBorderSize({20, 10, 5, 5});
        border->SetBorderSize(rect);
        EXPECT_EQ(border->AlphaAt(20, 10), 255) << rect.x << " " << rect.y << " " << rect.z << " " << rect.w;
    }
    border->ResetBorder();
    EXPECT_EQ(border->AlphaAt(36, 1), 255);
}

// The clip sits two levels above the tile, and its 320 by 180 replaces the tile's own 10 by 10.
TEST_F(LayoutTest, ADisplayImageTakesTheSizeOfTheClippingPanelAbove) {
    auto panel = Make(R"(<Object size="320 180"><Clip/><Object anchor="fill"><Object id="tile" size="10 10">
  <Image/><DisplayImage widget="."/></Object></Object></Object>)");
    Frames(1);
    EXPECT_EQ(panel->FindDeep("tile")->Place().size, (Vec2{320, 180}));
}

} // namespace
} // namespace hv
