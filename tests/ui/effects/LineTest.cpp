// The line components: a bent line set once, and a line that grows frame by frame to its corner and on to its end.
#include "engine/anim/LineRenderer.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/effects/line2.h"
#include "ui/effects/line21.h"

namespace hv {
namespace {

class LineTest : public test::WidgetTest {};

TEST_F(LineTest, TheBentLineSetsOnlyItsMiddleVertex) {
    for (const char* cls : {"line", "line22"}) {
        auto o = Make(std::string(R"(<Object><LineRenderer points="0 0; 9 9; 3 0"/><)") + cls +
                      R"( m_pos1="5 5" m_pos2="1 2" m_pos3="7 7"/></Object>)");
        auto lr = o->Get<LineRenderer>();
        EXPECT_EQ(lr->Point(1), (Vec2{1, 2})) << cls;
        EXPECT_EQ(lr->Point(0), (Vec2{0, 0})) << cls;
        EXPECT_EQ(lr->Point(2), (Vec2{3, 0})) << cls;
    }
}

TEST_F(LineTest, TheGrowingLineReachesItsCornerInSixtyFramesThenGrowsOnToItsEnd) {
    for (const char* cls : {"line2", "line21"}) {
        auto o = Make(std::string(R"(<Object><LineRenderer points="0 0; 0 0; 0 0"/><)") + cls +
                      R"( m_pos1="0 0" m_pos2="3 0" m_pos3="3 4"/></Object>)");
        auto lr = o->Get<LineRenderer>();
        EXPECT_NEAR(lr->Point(1).x, 0.05f, 1e-4) << cls; // one frame at speed 6
        Frames(29);
        EXPECT_NEAR(lr->Point(1).x, 1.5f, 1e-3) << cls;
        EXPECT_EQ(lr->Point(2), lr->Point(1)); // the line grows as one piece
        Frames(31);
        EXPECT_EQ(lr->Point(1), (Vec2{3, 0})) << cls;
        Frames(31);
        EXPECT_EQ(lr->Point(1), (Vec2{3, 0})) << "the corner stays";
        EXPECT_NEAR(lr->Point(2).y, 2, 0.1f) << cls;
        Frames(40);
        EXPECT_EQ(lr->Point(2), (Vec2{3, 4})) << cls;
        EXPECT_TRUE(o->Get<line2>()->Finished());
    }
}

} // namespace
} // namespace hv
