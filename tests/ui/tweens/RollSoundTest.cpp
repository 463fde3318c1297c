// The chip balance rings its roll sound once when it rises, and not for the first value or a fall.
#include "app/core/AppPlatform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "media/FakeAudio.h"
#include "media/sound/AudioClip.h"
#include "ui/tweens/UILableIncrementEffect.h"

namespace hv {
namespace {

// Gives a balance label three values in turn and counts the voices that a fake audio device, set
// in the platform's place for the test, holds for the roll clip. The count is never reset, so each
// check covers everything rung so far.
constexpr int kSecond = 60; // frames

class RollSoundTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AppPlatform::SetAudio(&audio);
        AudioClips::Clear();
    }
    // The widgets are torn down while the fake device is still set, and the platform lets go of
    // the device before this fixture, which owns it, is destroyed.
    void TearDown() override {
        WidgetTest::TearDown();
        AudioClips::Clear();
        AppPlatform::SetAudio(nullptr);
    }
    int Rings() const {
        return static_cast<int>(
            std::count_if(audio.voices.begin(), audio.voices.end(), [](auto& v) { return v.clip == "chip_update"; }));
    }
    test::FakeAudio audio;
};

TEST_F(RollSoundTest, ARiseRingsOnceAndTheFirstValueAndAFallStayQuiet) {
    auto root = Make(R"(<Object size="300 60"><Label/><UILableIncrementEffect sound="chip_update"/></Object>)");
    auto balance = root->Get<UILableIncrementEffect>();
    balance->SetChipBalance(1000);
    Frames(kSecond);
    EXPECT_EQ(Rings(), 0);
    balance->SetChipBalance(2000);
    Frames(3 * kSecond);
    EXPECT_EQ(Rings(), 1);
    balance->SetChipBalance(500);
    Frames(kSecond);
    EXPECT_EQ(Rings(), 1);
}

} // namespace
} // namespace hv
