/*
 * Drives NotificationBubbleCountHandler through both of its sources, the cached counts read when a
 * bubble is made and the messages broadcast afterwards. Constructing a NotificationCountData is
 * enough to put its count in the cache, so tests build one before the bubble to check the cached
 * path. Tests of the live path make the bubble first and then send the data as a broadcast
 * argument. The cache lives in static UserProperty lists shared by the whole process, so SetUp
 * empties them before each test.
 */
#include "messages/badges/NotificationBubbleCountHandler.h"
#include "app/core/UserProperty.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "messages/notifications/NotificationCountData.h"

namespace hv::test {
namespace {

class BubbleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        UserProperty::NotificationBubbleCountList.reset();
        UserProperty::FeaturesUnreadOrProgressLevelList.reset();
    }
    /// A bubble bound to a key, made now (so it reads the cache at once).
    Ref<NotificationBubbleCountHandler> Bubble(const std::string& key, bool revamped = false) {
        // The key and the revamped flag are pasted into the markup as they are, so a key must not
        // contain a quote or other XML syntax. The bubble object starts inactive, so a handler
        // that shows nothing leaves Shown at "<hidden>".
        auto root =
            Make(R"(<Object name="Button" size="80 80">
            <NotificationBubbleCountHandler broadcastKey=")" +
                 key + R"(" isRevamped=")" + (revamped ? "true" : "false") + R"(" parentNotificationCount="#bubble"
                         lblNotificationCount="#count"/>
            <Object id="bubble" name="Bubble" size="32 32" active="false">
              <Object id="count" name="Count" anchor="fill"><Label size="18"/></Object>
            </Object>
          </Object>)");
        return root->Get<NotificationBubbleCountHandler>();
    }
    static std::string Shown(const Ref<NotificationBubbleCountHandler>& b) {
        if (!b->parentNotificationCount->ActiveSelf()) return "<hidden>";
        return b->lblNotificationCount->Shown();
    }
    static std::shared_ptr<NotificationCountData> Count(const std::string& key, NotificationCountType type,
                                                        const std::string& json) {
        return std::make_shared<NotificationCountData>(key, type, Json::Parse(json));
    }
};

TEST_F(BubbleTest, ABubbleMadeLaterShowsTheCachedCountButNothingForAZeroCount) {
    // The returned pointers are dropped on purpose: the constructor itself records the count,
    // which is why the Gifting bubble made afterwards reads "3".
    Count("Gifting", NotificationCountType::None, R"({"count":3})");
    Count("Inbox", NotificationCountType::None, R"({"count":0})");
    Count("DailyGoalsCount", NotificationCountType::PROGRESS, R"({"complete":0,"total":0})");
    auto gifts = Bubble("Gifting");
    auto inbox = Bubble("Inbox");
    auto goals = Bubble("DailyGoalsCount", true);
    Frames(1);
    EXPECT_EQ(Shown(gifts), "3");
    EXPECT_EQ(Shown(inbox), "<hidden>") << "a zero count is not cached as 0/0";
    EXPECT_EQ(Shown(goals), "<hidden>");
}

TEST_F(BubbleTest, BroadcastsShowCountsAndFalseHidesAndForgets) {
    auto goals = Bubble("DailyGoalsCount", true);
    auto gifts = Bubble("Gifting");
    Frames(1);
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::DailyGoalsCount,
        Args{Value(Count("DailyGoalsCount", NotificationCountType::PROGRESS, R"({"complete":2,"total":5})"))});
    EXPECT_EQ(Shown(goals), "2/5");

    BroadcastManager::BroadcastMessage(
        BroadcastKeys::Gifting, Args{Value(Count("Gifting", NotificationCountType::COUNTONLY, R"({"count":4})"))});
    // The second broadcast carries 0 while 4 is on show. Only the plain false sent further down
    // clears a bubble, so the text stays "4".
    BroadcastManager::BroadcastMessage(
        BroadcastKeys::Gifting, Args{Value(Count("Gifting", NotificationCountType::COUNTONLY, R"({"count":0})"))});
    EXPECT_EQ(Shown(gifts), "4") << "a zero count leaves the earlier one";

    BroadcastManager::BroadcastMessage(BroadcastKeys::DailyGoalsCount, Args{false});
    EXPECT_EQ(Shown(goals), "<hidden>");
    // A new bubble has seen no broadcast, so it can only show what the cache holds. Hidden here
    // means that false removed the stored 2/5 as well as hiding the first bubble.
    EXPECT_EQ(Shown(Bubble("DailyGoalsCount", true)), "<hidden>") << "the cache was dropped";
}

} // namespace
} // namespace hv::test
