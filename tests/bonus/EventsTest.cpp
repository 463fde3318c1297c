// The lobby's list of running events: which events it lists, the sale's countdown, and what a message without
// events or with its button off does.
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "app/core/UserProperty.h"
#include "bonus/events/HoursEventHandler.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "messages/payloads/events/HoursEventData.h"
#include "support/EngineFixture.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv::test {

namespace {

struct ReloadHeard final : Component, IBroadcastListner {
    int reloads = 0;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>&) override {
        if (key == BroadcastKeys::ReloadLobby) ++reloads;
    }
};

class EventList : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
        // The timer is static and outlives a test, so it is cleared here; otherwise a sale left by
        // an earlier test could pass for this one's.
        UserProperty::SALEOFFERTIMER = nullptr;
        // SALE has a row template of its own in the list, so it is the handler's
        // `ignoreHoursEvent` that keeps it out. The sale's button starts hidden and lies outside
        // the list.
        root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object><Canvas/>
  <Object id="events" size="420 60">
    <HoursEventHandler listViewManager="#events" ignoreHoursEvent="SALE" _SaleTimerParent="#sale"
                       _SaleButtonCountDownTimer="#saleTime"/>
    <ScrollView content="#rows"/>
    <ListViewManager rows="HAPPYHOURS:bonus/HoursEventRow:2;SALE:bonus/HoursEventRow:1" isRecycleViewEnabled="false"/>
    <Object id="rows" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
  </Object>
  <Object id="sale" active="false"><Object id="saleTime"><Label/><CountDownTimer label="." format="MS"/></Object></Object>
</Object>)",
                                                              "t"));
        Frames(1);
    }
    // Broadcasts the parsed message as the lobby would hear it, then runs two frames so that the
    // rows are up to date when they are counted.
    void Send(const std::string& json) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::HoursEvent,
                                           Args{Value(std::make_shared<HoursEventData>(Json::Parse(json)))});
        Frames(2);
    }
    int Rows() { return root->FindDeep("events")->Get<ListViewManager>()->TotalItems(); }
    // Adds the listener on the first call and returns the same one afterwards. Reloads broadcast
    // before that first call are not counted.
    ReloadHeard& Heard() {
        if (!heard) {
            heard = root->Add<ReloadHeard>();
            BroadcastManager::AddListener(BroadcastKeys::ReloadLobby, Ref<Component>(heard.Get()));
        }
        return *heard.Get();
    }
    Ref<Object> root;
    Ref<ReloadHeard> heard;
};

} // namespace

TEST_F(EventList, ItListsTheEventsItDoesNotLeaveOutAndTheSaleCountsDownOnItsButton) {
    Send(R"({"btnEnable":"true","eventList":[{"eventType":"SALE","remainingTime":"30","msg":["Sale"]},
        {"eventType":"HAPPYHOURS","remainingTime":"120","msg":["Double wins"],"imgIconPath":"http://a/",
         "casinoGameList":["g.svg"]}]})");
    EXPECT_EQ(Rows(), 1) << "the sale is left out of the list";
    EXPECT_TRUE(root->FindDeep("sale")->ActiveSelf()) << "but counts down on its button";
    ASSERT_TRUE(UserProperty::SALEOFFERTIMER);
    EXPECT_EQ(UserProperty::SALEOFFERTIMER->RemainingTime.value_or(0), 30);
    // 1920 frames are 32 seconds, two more than the sale's 30, so the countdown has surely ended.
    Frames(60 * 32);
    EXPECT_FALSE(root->FindDeep("sale")->ActiveSelf()) << "and goes when its time is up";

    // The button is on, but the only event has 0 seconds left. The row from the first message
    // stays, so the count is still 1.
    Send(R"({"btnEnable":"true","eventList":[{"eventType":"HAPPYHOURS","remainingTime":"0"}]})");
    EXPECT_EQ(Rows(), 1) << "events without time left keep the rows shown";

    // This is also the call that registers the listener, so it has to come before the message
    // whose reload is counted.
    Heard().reloads = 0;
    Send(R"({"btnEnable":"false","reloadCasinoLobby":"true","eventList":[]})");
    EXPECT_EQ(Rows(), 0) << "the button off empties the list";
    EXPECT_EQ(Heard().reloads, 1) << "and the lobby still reloads";
}

} // namespace hv::test
