// The tiles' glow and tap burst (a few tiles glow at once, a tile out of sight lets go at once, a tap bursts), and
// the sound of a list dragged from a tile.
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/tiles/GameIconAnimationController.h"
#include "media/AudioFixture.h"
#include "media/sound/ZentSoundManager.h"
#include "support/EngineFixture.h"
#include <algorithm>

namespace hv::test {

namespace {
// Four tiles side by side in a clipped row 500 wide: the first three in sight, the fourth beyond the edge.
constexpr const char* kRow = R"(<Object name="Row"><Canvas/>
  <Object id="view" name="View" anchor="left" pivot="0 0.5" size="500 200"><Clip/><ScrollView content="#tiles" horizontal="true" vertical="false"/>
    <Object id="tiles" name="Tiles" anchor="fill">
      <Object name="T0" anchor="left" pivot="0 0.5" pos="0 0" size="150 150"><GameIconAnimationController _Emission="#g0" _Blast="#b0" _EmissionDuration="100"/><Object id="g0" name="G"/><Object id="b0" name="B"/></Object>
      <Object name="T1" anchor="left" pivot="0 0.5" pos="160 0" size="150 150"><GameIconAnimationController _Emission="#g1" _EmissionDuration="100"/><Object id="g1" name="G"/></Object>
      <Object name="T2" anchor="left" pivot="0 0.5" pos="320 0" size="150 150"><GameIconAnimationController _Emission="#g2" _EmissionDuration="100"/><Object id="g2" name="G"/></Object>
      <Object name="T3" anchor="left" pivot="0 0.5" pos="700 0" size="150 150"><GameIconAnimationController _Emission="#g3" _EmissionDuration="100"/><Object id="g3" name="G"/></Object>
    </Object>
  </Object>
</Object>)";
} // namespace

class TileAnimation : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameIconAnimationController::CurrentAnimationCount = 0;
        row = E().GetAssets().Instantiate(*Assets::ParseText(kRow, "test"));
        Frames(2);
        for (const char* name : {"T0", "T1", "T2", "T3"})
            tiles.push_back(row->FindDeep(name)->Get<GameIconAnimationController>());
    }
    void TearDown() override {
        GameIconAnimationController::CurrentAnimationCount = 0;
        EngineTest::TearDown();
    }
    int Glowing() const {
        int n = 0;
        for (const auto& tile : tiles)
            n += tile && tile->IsEmissionStarted ? 1 : 0;
        return n;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60) + 1); }

    Ref<Object> row;
    std::vector<Ref<GameIconAnimationController>> tiles;
};

TEST_F(TileAnimation, OnlyTwoOfTheTilesInSightGlowAndTheOneBeyondTheEdgeNever) {
    EXPECT_TRUE(tiles[0]->GetIsVisible());
    EXPECT_FALSE(tiles[3]->GetIsVisible());
    Seconds(9.2); // every first wait (1 to 9 s) is over; the glows last far longer
    EXPECT_EQ(Glowing(), 2);
    EXPECT_EQ(GameIconAnimationController::CurrentAnimationCount, 2);
    EXPECT_FALSE(tiles[3]->IsEmissionStarted);
    for (const auto& tile : tiles)
        EXPECT_EQ(tile->_Emission->ActiveSelf(), tile->IsEmissionStarted);
}

TEST_F(TileAnimation, ATileScrolledOutOfSightOrDestroyedFreesItsPlaceAtOnce) {
    Seconds(9.2);
    ASSERT_EQ(Glowing(), 2);
    // Move the row so that only the last tile is in sight; the glowing ones let go as the drag ends.
    row->FindDeep("Tiles")->SetPosition({-520, 0});
    Frames(1);
    Ref<GameIconAnimationController> glowing;
    for (const auto& tile : tiles)
        if (tile->IsEmissionStarted) glowing = tile;
    row->FindDeep("View")->Get<ScrollView>()->onDragFinished.Invoke();
    EXPECT_FALSE(glowing->IsEmissionStarted);
    EXPECT_FALSE(glowing->_Emission->ActiveSelf());
    EXPECT_EQ(GameIconAnimationController::CurrentAnimationCount, 0);

    // Back in sight, a glowing tile that is destroyed gives its place back too.
    row->FindDeep("Tiles")->SetPosition({0, 0});
    Frames(1);
    row->FindDeep("View")->Get<ScrollView>()->onDragFinished.Invoke();
    Seconds(9.2);
    ASSERT_EQ(GameIconAnimationController::CurrentAnimationCount, 2);
    for (const auto& tile : tiles)
        if (tile->IsEmissionStarted) glowing = tile;
    DestroyNow(Ref<Object>(&glowing->Obj()));
    EXPECT_EQ(GameIconAnimationController::CurrentAnimationCount, 1);
}

TEST_F(TileAnimation, RepeatedDragEndsDoNotLetOneTileTakeTwoPlaces) {
    // Only the first tile takes part; many drag ends while it waits must not start more cycles of it.
    for (size_t i = 1; i < tiles.size(); ++i)
        DestroyNow(Ref<Object>(&tiles[i]->Obj()));
    for (int i = 0; i < 5; ++i)
        tiles[0]->OnDragFinished();
    Seconds(9.2);
    EXPECT_TRUE(tiles[0]->IsEmissionStarted);
    EXPECT_EQ(GameIconAnimationController::CurrentAnimationCount, 1);
}

TEST_F(TileAnimation, ATapBurstsFromTheNextFrameForItsDuration) {
    auto& tile = *tiles[0];
    tile._Blast->SetActive(true);
    tile.OnClickButton();
    EXPECT_FALSE(tile._Blast->ActiveSelf());
    Frames(2);
    EXPECT_TRUE(tile._Blast->ActiveSelf());
    Seconds(1.1);
    EXPECT_FALSE(tile._Blast->ActiveSelf());
}

} // namespace hv::test

namespace hv::test {

namespace {
constexpr const char* kSoundRow = R"(<Object name="Row"><Canvas/>
  <Object id="view" name="View" anchor="left" pivot="0 0.5" size="500 200"><ScrollView content="#tiles" horizontal="true" vertical="false"/>
    <Object id="tiles" name="Tiles" anchor="fill">
      <Object name="T0" anchor="left" pivot="0 0.5" pos="0 0" size="150 150"><SlotGameItem _ScrollSoundKeyHandler="."/><ZentSoundKeyHandler _soundKey="HVSwipe"/></Object>
      <Object name="T1" anchor="left" pivot="0 0.5" pos="160 0" size="150 150"><SlotGameItem _ScrollSoundKeyHandler="."/><ZentSoundKeyHandler _soundKey="HVSwipe"/></Object>
      <Object id="gap" name="Gap" anchor="left" pivot="0 0.5" pos="320 0" size="150 150"/>
    </Object>
  </Object>
</Object>)";
} // namespace

using TileScrollSound = AudioTest;

TEST_F(TileScrollSound, ADragOfTheListPlaysTheSoundOfTheTileItStartedOn) {
    ZentSoundManager::Instance();
    auto row = E().GetAssets().Instantiate(*Assets::ParseText(kSoundRow, "test"));
    Frames(2);
    auto scroll = row->FindDeep("View")->Get<ScrollView>();
    PointerEvent drag;
    drag.pressPosition = row->FindDeep("T1")->CanvasCenter();
    scroll->onDragBegun.Invoke(drag);
    EXPECT_EQ(Played("swipe"), 1); // that tile's, not every tile's
    drag.pressPosition = row->FindDeep("Gap")->CanvasCenter();
    scroll->onDragBegun.Invoke(drag);
    EXPECT_EQ(Played("swipe"), 1);
}

} // namespace hv::test
