// The fader: one second a fade whatever its start, the listener half a second later, and a new fade cancelling the
// running one without a word.
#include "engine/Engine.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tweens/IUIFader.h"
#include "ui/tweens/UIFaderScript.h"
#include <vector>

namespace hv {
namespace {

constexpr int kSecond = 60;

struct Listener : Component, IUIFader {
    void FadeComplete(bool isFadeOut) override { heard.push_back(isFadeOut); }
    std::vector<bool> heard;
};

class FaderTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = Make(R"(<Object><CanvasGroup/><Image/><UIFaderScript uiElement="."/></Object>)");
        fader = panel->Get<UIFaderScript>();
        listener = W().Create("Listener")->Add<Listener>();
        fader->SetFadeCallback(listener);
        group = panel->Get<CanvasGroup>();
    }
    Ref<Object> panel;
    Ref<UIFaderScript> fader;
    Ref<Listener> listener;
    Ref<CanvasGroup> group;
};

TEST_F(FaderTest, FadesInByItselfAndAFadeOutFromAnyAlphaTakesOneSecond) {
    EXPECT_LT(group->alpha, 0.1f); // began from nothing
    Frames(kSecond + kSecond / 2 + 2);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(listener->heard, std::vector<bool>{false});

    listener->heard.clear();
    group->SetAlpha(0.4f);
    fader->FadeOut();
    Frames(kSecond / 2);
    EXPECT_NEAR(group->alpha, 0.2f, 0.02f); // halfway through the second, not near its end
    Frames(kSecond / 2 + 1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_TRUE(listener->heard.empty()); // told only half a second later
    Frames(kSecond / 2 + 1);
    EXPECT_EQ(listener->heard, std::vector<bool>{true});
}

TEST_F(FaderTest, AFadeInDuringAFadeOutCancelsItAndATimeScaleOfZeroHoldsIt) {
    Frames(2 * kSecond);
    listener->heard.clear();
    fader->FadeOut();
    Frames(kSecond / 2);
    fader->FadeIn();
    EXPECT_LT(group->alpha, 0.05f); // from 0 again
    Frames(2 * kSecond);
    EXPECT_EQ(listener->heard, std::vector<bool>{false});

    E().GetClock().SetTimeScale(0);
    fader->FadeOut();
    Frames(3 * kSecond);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(FaderTest, WithoutAGroupNothingChangesAndNoOneIsTold) {
    auto bare = Make(R"(<Object><UIFaderScript/></Object>)")->Get<UIFaderScript>();
    auto own = W().Create("Own")->Add<Listener>();
    bare->SetFadeCallback(own);
    Frames(3 * kSecond);
    bare->FadeOut();
    Frames(3 * kSecond);
    EXPECT_TRUE(own->heard.empty());
}

} // namespace
} // namespace hv
