// The message bus: made by the first registration only, delivery in order and once, failures and list changes that
// end a broadcast, absent and empty data lists, nested broadcasts, and the fixed key numbers.
#include "app/core/BroadcastManager.h"
#include "AppFixture.h"
#include <functional>

namespace hv {
namespace {

class Listener : public Component, public IBroadcastListner {
public:
    std::vector<std::string> heard;
    std::function<void(BroadcastKeys, const std::optional<Args>&)> onMessage;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override {
        heard.push_back(ToString(key) + (datas ? ":" + std::to_string(datas->Size()) : ":none"));
        if (onMessage) onMessage(key, datas);
    }
};

class BroadcastManagerTest : public test::AppTest {
protected:
    Ref<Listener> Make(const char* name) { return W().Create(name)->Add<Listener>(); }
};

TEST_F(BroadcastManagerTest, OnlyRegistrationMakesTheBusAndItOutlivesTheScene) {
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value("5")});
    BroadcastManager::RemoveListener(BroadcastKeys::ChipBalance, Make("a"));
    EXPECT_FALSE(BroadcastManager::Exists());
    EXPECT_FALSE(W().FindRoot(BroadcastManager::kObjectName));

    auto a = Make("a");
    BroadcastManager::AddListener(BroadcastKeys::ChipBalance, a);
    ASSERT_TRUE(BroadcastManager::Exists());
    W().ClearScene();
    Frames(1);
    EXPECT_TRUE(W().FindRoot(BroadcastManager::kObjectName));
    EXPECT_TRUE(BroadcastManager::Exists());
    EXPECT_FALSE(a); // the listener went with its scene and is skipped from now on
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance);
}

TEST_F(BroadcastManagerTest, EachListenerHearsOnceInRegistrationOrder) {
    std::vector<std::string> order;
    auto a = Make("a"), b = Make("b");
    a->onMessage = [&](auto, auto&) { order.push_back("a"); };
    b->onMessage = [&](auto, auto&) { order.push_back("b"); };
    BroadcastManager::AddListener(BroadcastKeys::SpinStart, b);
    BroadcastManager::AddListener(BroadcastKeys::SpinStart, a);
    BroadcastManager::AddListener(BroadcastKeys::SpinStart, b);
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));

    BroadcastManager::RemoveListener(BroadcastKeys::SpinStart, b);
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    EXPECT_EQ(b->heard.size(), 1u);
    EXPECT_EQ(a->heard.size(), 2u);
}

TEST_F(BroadcastManagerTest, AbsentAndEmptyListsDifferAndTheSameListReachesEveryone) {
    auto a = Make("a"), b = Make("b");
    const Args* seen[2] = {};
    a->onMessage = [&](auto, auto& d) { seen[0] = d ? &*d : nullptr; };
    b->onMessage = [&](auto, auto& d) { seen[1] = d ? &*d : nullptr; };
    BroadcastManager::AddListener(std::vector{BroadcastKeys::SpinStop}, a);
    BroadcastManager::AddListener(b, {BroadcastKeys::SpinStop});
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop, Args{});
    EXPECT_EQ(a->heard, (std::vector<std::string>{"SpinStop:none", "SpinStop:0"}));
    EXPECT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(BroadcastManagerTest, AFailingListenerEndsThatBroadcastOnly) {
    allowErrors = true;
    auto& log = CaptureLog();
    auto a = Make("a"), b = Make("b"), c = Make("c");
    bool fail = true;
    b->onMessage = [&](auto, auto&) {
        if (fail) throw std::runtime_error("balance unreadable");
    };
    for (auto& l : {a, b, c})
        BroadcastManager::AddListener(BroadcastKeys::ChipBalance, l);

    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value("10")});
    EXPECT_EQ(c->heard.size(), 0u);
    EXPECT_TRUE(Logged("Broadcast send message error for key : ChipBalance"));
    EXPECT_TRUE(Logged("balance unreadable"));
    EXPECT_EQ(log::ErrorCount(), 1); // also in the engine's log, whatever the debug switch says
    EXPECT_FALSE(log.empty());

    fail = false;
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value("11")});
    EXPECT_EQ(c->heard.size(), 1u);
}

TEST_F(BroadcastManagerTest, AListChangeDuringTheWalkStopsItAndIsReported) {
    CaptureLog();
    auto a = Make("a"), b = Make("b"), other = Make("other");
    a->onMessage = [&](auto key, auto&) {
        BroadcastManager::RemoveListener(key, a);                        // its own key: stops this walk
        BroadcastManager::AddListener(BroadcastKeys::LobbyReady, other); // another key: safe
    };
    BroadcastManager::AddListener(BroadcastKeys::Authentication, a);
    BroadcastManager::AddListener(BroadcastKeys::Authentication, b);

    BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication);
    EXPECT_TRUE(b->heard.empty());
    EXPECT_TRUE(Logged("error for key : Authentication"));
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::Authentication), 1u);

    BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication);
    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    EXPECT_EQ(a->heard.size(), 1u);
    EXPECT_EQ(b->heard.size(), 1u);
    EXPECT_EQ(other->heard, (std::vector<std::string>{"LobbyReady:1"}));
}

TEST_F(BroadcastManagerTest, TheLastListenerRemovingItselfEndsTheKeyQuietlyForOthers) {
    CaptureLog();
    auto only = Make("only");
    only->onMessage = [&](auto key, auto&) { BroadcastManager::RemoveListener(key, only); };
    BroadcastManager::AddListener(BroadcastKeys::Authentication, only);
    BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication);
    EXPECT_EQ(only->heard.size(), 1u);
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::Authentication), 0u);
}

TEST_F(BroadcastManagerTest, ABroadcastFromAHandlerIsDeliveredBeforeTheOuterWalkGoesOn) {
    std::vector<std::string> order;
    auto header = Make("header"), meter = Make("meter");
    header->onMessage = [&](BroadcastKeys key, auto&) {
        order.push_back("header " + ToString(key));
        if (key == BroadcastKeys::SpinWallet) BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    };
    meter->onMessage = [&](BroadcastKeys key, auto&) { order.push_back("meter " + ToString(key)); };
    BroadcastManager::AddListener(header, {BroadcastKeys::SpinWallet, BroadcastKeys::SpinStart});
    BroadcastManager::AddListener(meter, {BroadcastKeys::SpinWallet, BroadcastKeys::SpinStart});
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinWallet);
    EXPECT_EQ(order, (std::vector<std::string>{"header SpinWallet", "header SpinStart", "meter SpinStart",
                                               "meter SpinWallet"}));
}

TEST_F(BroadcastManagerTest, KeysKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(BroadcastKeys::CAMPAIGN), 67);
    EXPECT_EQ(static_cast<int>(BroadcastKeys::RATEUS), 65);
    EXPECT_EQ(static_cast<int>(BroadcastKeys::LimitUpdated), 96);
    EXPECT_EQ(EnumValues<BroadcastKeys>().size(), 96u);
    EXPECT_EQ(ToString(static_cast<BroadcastKeys>(66)), "66");
    for (auto key : EnumValues<BroadcastKeys>())
        EXPECT_NE(static_cast<int>(key), 66);
    EXPECT_EQ(Parse<BroadcastKeys>("chipbalance"), BroadcastKeys::ChipBalance);
}

} // namespace
} // namespace hv
