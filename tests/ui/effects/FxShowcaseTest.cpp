// The effects page keeps replaying what is on it; a part taken off the page just stops being replayed.
#include "ui/showcase/FxShowcase.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tweens/ZtUITweenSequence.h"

namespace hv {
namespace {

class FxShowcaseTest : public test::WidgetTest {};

TEST_F(FxShowcaseTest, ASequenceRemovedFromThePageEndsItsReplayQuietly) {
    auto page = Make(R"(<Object anchor="fill"><FxShowcase sequence="#seq" sequenceEvery="0.5"/>
  <Object id="seq" size="40 40"><ZtUITweenSequence/></Object></Object>)");
    ASSERT_TRUE(page->Get<FxShowcase>()->sequence);
    Frames(40);
    Destroy(page->Find("seq"));
    Frames(60);
    EXPECT_TRUE(page);
    EXPECT_FALSE(page->Find("seq"));
}

} // namespace
} // namespace hv
