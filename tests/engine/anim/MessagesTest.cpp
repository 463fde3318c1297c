// Messages to named objects: delivered at the start of the next frame, to every component with the method;
// unknown objects and methods dropped with a warning; messages from the plugin bridge on the same road.
#include "engine/anim/Messages.h"
#include "engine/Assets.h"
#include "engine/Registry.h"
#include "engine/platform/Bridge.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

std::vector<std::string> gHeard;

class Receiver : public Component {
public:
    // Messages find a method by the name given here. A name that is not listed leads to the "no
    // method" warning.
    static void Describe(Class<Receiver>& c) {
        c.Method("OnText", &Receiver::OnText);
        c.Method("Ping", &Receiver::Ping);
        c.Method("Echo", &Receiver::Echo);
    }
    void OnText(const std::string& text) { gHeard.push_back(Name() + ":" + text); }
    void Ping() { gHeard.push_back("ping"); }
    // Sends to its own object while a message is being delivered, for the test of messages that
    // wait a frame.
    void Echo(const std::string& text) { SendMessage(Name(), "OnText", "echo " + text); }
    // Leaves a mark in the list, so that a test can tell whether a message came before or after
    // the frame's own work.
    void OnFrame() override { gHeard.push_back("frame"); }
};
HV_COMPONENT(Receiver);

class FakeBridge final : public IPluginBridge {
public:
    bool HasPlugin(std::string_view) const override { return false; }
    Json Call(std::string_view, std::string_view, const Json&) override { return {}; }
    // Adds to the list it is given and then empties its own queue, so a message is handed over
    // once however many frames follow.
    void DrainMessages(std::vector<BridgeMessage>& out) override {
        for (auto& m : queued)
            out.push_back(m);
        queued.clear();
    }
    std::vector<BridgeMessage> queued;
};

class MessagesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gHeard.clear();
        // Keeps warnings only. The sink holds a pointer to this fixture, so TearDown takes it away
        // before the fixture is gone.
        log::SetSink([this](LogLevel level, std::string_view, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        log::SetSink(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::string> warnings;
};

TEST_F(MessagesTest, DeliveredAtTheStartOfTheNextFrame) {
    auto o = W().Create("Handler");
    o->Add<Receiver>();
    // Gets the object's first frame out of the way, so the list starts empty just before the
    // message is sent.
    Frames(1);
    gHeard.clear();
    SendMessage("Handler", "OnText", "{\"token\":\"abc\"}");
    EXPECT_TRUE(gHeard.empty());
    EXPECT_EQ(Messages::Pending(), 1u);
    Frames(1);
    EXPECT_EQ(gHeard, (std::vector<std::string>{"Handler:{\"token\":\"abc\"}", "frame"}));
    EXPECT_EQ(Messages::Pending(), 0u);
    Frames(1);
    // The message and one "frame" from each of the two frames. A second delivery would make it
    // four.
    EXPECT_EQ(gHeard.size(), 3u); // delivered once
}

TEST_F(MessagesTest, EveryComponentWithTheMethodHearsItAndNoArgumentMethodsToo) {
    E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Twice"><Receiver/><Receiver/></Object>)", "t.xml"));
    SendMessage("Twice", "OnText", "hi");
    // Ping takes no argument, so the text is dropped and the method is called all the same.
    SendMessage("Twice", "Ping", "ignored");
    Frames(1);
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "Twice:hi"), 2);
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "ping"), 2);
}

TEST_F(MessagesTest, UnknownObjectsAndMethodsAreDroppedWithAWarning) {
    auto o = W().Create("Handler");
    o->Add<Receiver>();
    auto hidden = W().Create("Hidden");
    hidden->Add<Receiver>();
    // An inactive object is not found by name: its message ends in a warning, like the one to an
    // object that does not exist.
    hidden->SetActive(false);
    SendMessage("Nobody", "OnText", "secret-token");
    SendMessage("Handler", "NoSuchMethod", "x");
    SendMessage("Hidden", "OnText", "x");
    Frames(1);
    // The warnings come in the order the messages were sent, which the indices below rely on.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("'Nobody'"), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("secret-token"), std::string::npos) << "the text stays out of the log";
    EXPECT_NE(warnings[1].find("no method 'NoSuchMethod'"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("'Hidden'"), std::string::npos) << warnings[2];
    // OnText is the method that writes a colon, so this shows that no text arrived. The "frame"
    // marks are still in the list.
    EXPECT_TRUE(std::none_of(gHeard.begin(), gHeard.end(), [](auto& h) { return h.find(':') != std::string::npos; }));
    EXPECT_EQ(log::ErrorCount(), 0);
}

TEST_F(MessagesTest, AMessageSentWhileDeliveringWaitsAFrame) {
    auto o = W().Create("Handler");
    o->Add<Receiver>();
    SendMessage("Handler", "Echo", "one");
    Frames(1);
    // Echo has run by now, but its answer went into the queue for the next frame. A handler that
    // answers itself therefore cannot keep one frame busy for ever.
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "Handler:echo one"), 0);
    Frames(1);
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "Handler:echo one"), 1);
}

TEST_F(MessagesTest, TheBridgeIsDrainedEveryFrame) {
    auto o = W().Create("PushHandler");
    o->Add<Receiver>();
    FakeBridge bridge;
    // The bridge is a local and is attached by pointer, so it has to be detached before the test
    // returns.
    Messages::AttachBridge(&bridge);
    Frames(3); // nothing to deliver: the pump keeps waiting
    bridge.queued.push_back({"PushHandler", "OnText", "token"});
    Frames(1);
    EXPECT_EQ(std::count(gHeard.begin(), gHeard.end(), "PushHandler:token"), 1);
    Messages::AttachBridge(nullptr);
}

} // namespace
} // namespace hv
