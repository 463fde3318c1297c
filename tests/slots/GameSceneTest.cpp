// The game scene's manager: the lobby music fades when a machine opens, and the screen turns back to landscape once
// the last pop-up over the machine has closed.
#include "app/startup/StartupNeighbours.h"
#include "media/sound/SoundManager.h"
#include "slots/loaders/SlotGamePlayScene.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

class ScenePopup final : public ZentSceneManager::PopupManager {
public:
    void OnClickBackListener() override {}
};

class GameSceneTest : public test::EngineTest {
protected:
    void TearDown() override {
        StartupNeighbours::Reset();
        EngineTest::TearDown();
    }
    Ref<ScenePopup> Popup() { return W().Create("Popup")->Add<ScenePopup>(); }
};

TEST_F(GameSceneTest, TheMusicFadesOutWhenTheSceneIsMade) {
    auto sound = SoundManager::instance();
    sound->musicSource.SetVolume(1);
    W().Create("Machine")->Add<SlotGamePlayScene>();
    Frames(60);
    EXPECT_LT(sound->musicSource.Volume(), 0.9f) << "the music is fading";
}

TEST_F(GameSceneTest, OnlyTheLastPopupToCloseTurnsTheScreenToLandscape) {
    std::vector<ScreenOrientation> turned;
    StartupNeighbours::Get().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    W().Create("Machine")->Add<SlotGamePlayScene>();
    Frames(1); // the manager's start step makes its pop-up stack
    auto first = Popup();
    auto second = Popup();
    DestroyNow(second->Owner());
    EXPECT_TRUE(turned.empty()) << "a pop-up is still open";
    DestroyNow(first->Owner());
    EXPECT_EQ(turned, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
}

} // namespace
} // namespace hv
