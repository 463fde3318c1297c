// The shared pop-up table and the particle-dimming pop-up.
#include "app/config/SlotPopupConfig.h"
#include "messages/MessagesFixture.h"
#include "messages/popups/PopupHandler.h"

namespace hv::test {
namespace {

class PopupsTest : public MessagesTest {};

TEST_F(PopupsTest, TheTableOpensTheTemplatesItNamesAndNothingForAnEmptyField) {
    auto table = SlotPopupConfig::Current();
    ASSERT_TRUE(table) << "the edition ships its table";
    auto inbox = SlotPopupConfig::Open(&SlotPopupConfig::_InboxPopup, canvas);
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->Parent(), canvas);
    allowErrors = true; // a template the edition does not have is a critical log line
    EXPECT_FALSE(SlotPopupConfig::Open(&SlotPopupConfig::_DailyGoals, canvas)); // no daily goals yet
}

TEST_F(PopupsTest, ParticlesGoOffWhileThePopupIsShownAndComeBack) {
    std::vector<bool> switched;
    MessagesNeighbours::Get().setActiveParticles = [&](bool on) { switched.push_back(on); };
    auto popup = W().Create("Popup", canvas);
    popup->Add<PopupHandler>();
    EXPECT_EQ(switched, std::vector<bool>{false});
    DestroyNow(popup);
    ASSERT_FALSE(switched.empty());
    EXPECT_TRUE(switched.back());
}

} // namespace
} // namespace hv::test
