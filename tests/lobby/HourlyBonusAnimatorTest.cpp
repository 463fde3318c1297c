// The animated hourly bonus against the real back end: its lobby type, one chip state at a time, the collect it
// sends and the record it writes back for the next lobby.
#include "bonus/HourlyBonusAnimator.h"
#include "FailureHooks.h"
#include "LobbyBackend.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "bonus/BonusInfo.h"
#include "bonus/BonusRewardManager.h"
#include "engine/anim/Animator.h"

namespace hv::test {
namespace {

/// The bus keys heard, in order.
struct KeysHeard final : Component, IBroadcastListner {
    // The list also gathers what a widget sends while it is being built, so a test clears it just
    // before the step it measures.
    std::vector<BroadcastKeys> keys;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>&) override { keys.push_back(key); }
};

// The widget reads its record from BonusRewardManager while it is created. Each test therefore
// fetches the server's record and applies it first, and builds the widget afterwards.
class HourlyBonusAnimated : public LobbyBackendTest {
protected:
    Ref<HourlyBonusAnimator> Make() {
        return E().GetAssets().Instantiate("lobby/HourlyBonusAnimated")->Get<HourlyBonusAnimator>();
    }
    /// The chip parameters that are true, in their order.
    static std::string ChipsOn(const HourlyBonusAnimator& widget) {
        std::string on;
        // The names found are joined with spaces, so comparing with a single name also proves that
        // the other three are off. Two states left on together would read "isHide isShuffle".
        for (const char* name : {"isIdle", "isHide", "isShow", "isShuffle"})
            if (widget._ChipsAnimator->GetBool(name)) on += std::string(on.empty() ? "" : " ") + name;
        return on;
    }
    std::string LastCollectLobby() {
        Json requests = Json::Parse(Call("GET", "/control/requests").body)["requests"];
        std::string lobby = "<none>";
        for (size_t i = 0; i < requests.Count(); ++i)
            if (requests[i]["path"].Text() == "/bonus/hourly-bonus")
                lobby = Json::Parse(requests[i]["body"].Text())["lobby"].Text();
        return lobby;
    }
};

TEST_F(HourlyBonusAnimated, CollectsForItsLobbyWithOneChipStateAtATimeAndWritesTheHourBack) {
    BonusRewardManager::Instance().ApplyLobbyData(
        Post("/bonus/hourly-bonus-data", Json::Parse(R"({"ZentToken":")" + NetNeighbours::Get().zentToken + "\"}")));
    auto widget = Make();
    ASSERT_TRUE(widget);
    // Creating the widget sets this static, which the collect request then carries, as the check
    // on the server's log shows further down.
    EXPECT_EQ(UserProperty::LobbyType.value_or(""), "DEFAULT");
    EXPECT_EQ(widget->status, HourlyBonusStatus::READY);
    EXPECT_EQ(ChipsOn(*widget), "isShuffle");
    EXPECT_TRUE(widget->_BtnAnimator->GetBool("isAppear"));

    widget->OnClickCollect();
    // No frame has run since the click, so the old state must be cleared in the same call that
    // sets the new one.
    EXPECT_EQ(ChipsOn(*widget), "isHide") << "reset and set in the same frame";
    // The answer arrives over later frames. Pump runs them until the condition holds, and its
    // false result stops the test before the checks that depend on the answer.
    ASSERT_TRUE(Pump([&] { return widget->status == HourlyBonusStatus::RUNNING; }));
    EXPECT_EQ(ChipsOn(*widget), "isIdle");
    EXPECT_TRUE(widget->_BtnAnimator->GetBool("isDissolve"));
    EXPECT_EQ(LastCollectLobby(), "DEFAULT");
    EXPECT_EQ(ServerChips(), "1025000");

    auto held = BonusRewardManager::Instance().HourlyBonusInfo->GetHourlyBonusInfo(false);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Status, "RUNNING") << "the collected hour is written back";
    // The first widget goes before the second is made, so the RUNNING status can only come from
    // the record the manager holds.
    DestroyNow(widget->Owner());
    auto again = Make();
    EXPECT_EQ(again->status, HourlyBonusStatus::RUNNING) << "a lobby opened later starts from the collected hour";
    EXPECT_FALSE(again->_BtnAnimator->GetBool("isAppear"));
}

TEST_F(HourlyBonusAnimated, TheVipRoomAnnouncesItsCoinsUnlessItPaysInChips) {
    struct Case {
        bool vip, overrideWithChips;
        BroadcastKeys heard;
    } cases[] = {{false, false, BroadcastKeys::HourlyBonus},
                 {true, false, BroadcastKeys::LoyaltyBalance},
                 {true, true, BroadcastKeys::HourlyBonus}};
    auto listener = E().GetWorld().Create("Listener")->Add<KeysHeard>();
    BroadcastManager::AddListener(Ref<Component>(listener.Get()),
                                  {BroadcastKeys::HourlyBonus, BroadcastKeys::LoyaltyBalance});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vip " << c.vip << ", chips " << c.overrideWithChips);
        // A guest of its own, whose hour is ready.
        const std::string udid = std::string("vip-") + (c.vip ? "1" : "0") + (c.overrideWithChips ? "1" : "0");
        // The rows sign in as "vip-00", "vip-10" and "vip-11". With a shared guest the first
        // collect would start the hour, and the next row would find it running instead of READY.
        // The new token is stored because the later requests are sent with it.
        NetNeighbours::Get().zentToken = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":")" + udid +
                                                                         "\"}"))["sessionInfo"]["ZentToken"]
                                             .Text();
        // The previous row's collect wrote a RUNNING record into this holder, so it is emptied
        // before the new guest's data comes in.
        BonusRewardManager::Instance().HourlyBonusInfo.reset();
        BonusRewardManager::Instance().ApplyLobbyData(Post(
            "/bonus/hourly-bonus-data", Json::Parse(R"({"ZentToken":")" + NetNeighbours::Get().zentToken + "\"}")));
        // The two flags are set inside the template because the widget settles its lobby type
        // while it is being created. Setting the fields afterwards would be too late for that.
        auto node = Assets::ParseText(
            std::string(
                R"(<Include template="lobby/HourlyBonusAnimated"><Set id="hourlyAnimated" HourlyBonusAnimator.isVipLobby=")") +
                (c.vip ? "true" : "false") + R"(" HourlyBonusAnimator.isVipOverrideWithChips=")" +
                (c.overrideWithChips ? "true" : "false") + R"("/></Include>)",
            "test");
        auto widget = E().GetAssets().Instantiate(*node)->GetInChildren<HourlyBonusAnimator>(true);
        ASSERT_TRUE(widget);
        EXPECT_EQ(UserProperty::LobbyType.value_or(""), c.vip ? "VIP" : "DEFAULT");
        ASSERT_EQ(widget->status, HourlyBonusStatus::READY);
        listener->keys.clear();
        widget->OnClickCollect();
        ASSERT_TRUE(Pump([&] { return widget->status == HourlyBonusStatus::RUNNING; }));
        // Comparing the whole list rejects a second broadcast as well as a wrong one.
        EXPECT_EQ(listener->keys, std::vector<BroadcastKeys>{c.heard}) << "one announcement, of one kind";
        EXPECT_EQ(LastCollectLobby(), c.vip ? "VIP" : "DEFAULT");
        DestroyNow(widget->Owner());
    }
}

// A server error on the collect goes to the navigator, which routes its alert's buttons app-wide; the press is over.
TEST_F(HourlyBonusAnimated, AServerErrorOnTheCollectGoesToTheNavigator) {
    FailureHooks hooks;
    BonusRewardManager::Instance().ApplyLobbyData(
        Post("/bonus/hourly-bonus-data", Json::Parse(R"({"ZentToken":")" + NetNeighbours::Get().zentToken + "\"}")));
    auto widget = Make();
    ASSERT_EQ(widget->status, HourlyBonusStatus::READY);
    // The fault is added after the record has been fetched and the widget built, so it is the
    // collect that meets it.
    AddFault(R"({"kind":"fail","path":"/bonus/hourly-bonus","status":"500"})");
    widget->OnClickCollect();
    ASSERT_TRUE(Pump([&] { return hooks.completed > 0; }));
    EXPECT_EQ(hooks.routed, 1);
    // Back at READY, the widget offers the bonus again and the player can press once more.
    EXPECT_EQ(widget->status, HourlyBonusStatus::READY);
}

} // namespace
} // namespace hv::test
