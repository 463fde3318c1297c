// A provider's entry instructions: kept from the lobby answer, shown with the provider's texts, and continue tells
// the opener with the first button's command while close leaves the game shut.
#include "app/core/UserProperty.h"
#include "engine/widgets/Label.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/popups/IGameEntryInstructionActionListener.h"
#include "slots/popups/SlotGameEntryInstructionPopupHandler.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// Stands in for the screen that opens the popup and records each command it is told. It is a
// component because the popup is given its opener as a component reference.
class ContinueLog final : public Component, public IGameEntryInstructionActionListener {
public:
    void OnClickContinue(const std::string& command) override { commands.push_back(command); }
    std::vector<std::string> commands;
};
HV_COMPONENT(ContinueLog);

// HVP has more than the popup uses: two titles, of which the first is shown, and five messages for
// four lines. HVQ has no buttons, for the case where there is no command to pass on.
constexpr const char* kAnswer = R"({"chipBal":"5","confirmation":[
    {"provider":"HVP","title":["Partner","Other"],"msg":["One","Two","Three","Four","Five"],
     "btn":[{"name":"Go on","cmd":"CONTINUE"}]},
    {"provider":"HVQ","title":["Second"]}]})";

std::string TextOf(const Ref<Object>& root, std::string_view name) {
    auto object = root->FindDeep(name, true);
    auto label = object ? object->GetInChildren<Label>(true) : Ref<Label>();
    return label ? label->Text() : "<none>";
}

class EntryInstruction : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        // Parsing a lobby answer stores its list in UserProperty, which outlives a single test. It
        // is cleared before and after, so that no test finds another's entries.
        UserProperty::SlotGameEntryInstruction.reset();
    }
    void TearDown() override {
        UserProperty::SlotGameEntryInstruction.reset();
        EngineTest::TearDown();
    }
};

TEST_F(EntryInstruction, TheLobbyAnswerKeepsItsListUntilAnotherAnswerBringsOne) {
    auto answer = GetSlotLobbyResponse::Parse(kAnswer);
    ASSERT_TRUE(answer && answer->GameEntryPopupInfoList);
    EXPECT_EQ(answer->GameEntryPopupInfoList->size(), 2u);
    auto partner = GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "HVP");
    ASSERT_TRUE(partner && partner->Content);
    EXPECT_FALSE(GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "hvp")) << "exact case";
    EXPECT_FALSE(GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, ""));

    // An answer without a list, or with an empty one, keeps what was stored.
    for (const char* text : {R"({"chipBal":"5"})", R"({"chipBal":"5","confirmation":[]})"}) {
        // The result is not needed; the call matters for what it does, or here does not do, to the
        // stored list.
        GetSlotLobbyResponse::Parse(text);
        EXPECT_EQ(GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "HVP"), partner) << text;
    }
    // Lists are not merged: the new one names only HVQ, so HVP can no longer be found.
    GetSlotLobbyResponse::Parse(R"({"confirmation":[{"provider":"HVQ"}]})");
    EXPECT_FALSE(GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "HVP")) << "replaced";
}

TEST_F(EntryInstruction, ThePopupShowsTheProvidersTextsAndOnlyContinueTellsTheOpener) {
    GetSlotLobbyResponse::Parse(kAnswer);
    auto entry = GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "HVP");
    auto opener = W().Create("Opener")->Add<ContinueLog>();

    auto popup = E().GetAssets().Instantiate("slots/SlotGameEntryInstructionPopup");
    // The opener is passed first and the provider's entry as the only argument; the popup fills
    // its texts from that entry.
    popup->Get<SlotGameEntryInstructionPopupHandler>()->SetAsset(Value(Ref<Component>(opener.Get())),
                                                                 Args{Value(entry)});
    EXPECT_EQ(TextOf(popup, "Title"), "Partner") << "the first title";
    EXPECT_EQ(TextOf(popup, "Line1"), "One");
    EXPECT_EQ(TextOf(popup, "Line4"), "Four") << "as many lines as the template has";
    EXPECT_EQ(TextOf(popup, "Continue"), "Go on");
    popup->Get<SlotGameEntryInstructionPopupHandler>()->OnClickContinue();
    // Closing takes effect with the next frame, after which the reference to the popup reads as
    // empty.
    Frames(1);
    EXPECT_EQ(opener->commands, std::vector<std::string>{"CONTINUE"});
    EXPECT_FALSE(popup) << "continuing closes the instructions";

    // Close leaves the game shut; an entry without buttons keeps the template's caption and tells nobody.
    auto second = GameEntryPopupInfoList::FindFor(UserProperty::SlotGameEntryInstruction, "HVQ");
    // The first round closes a popup whose entry does have a command, so silence there is due to
    // closing. The second continues with HVQ, which has none to send.
    for (bool viaContinue : {false, true}) {
        auto other = E().GetAssets().Instantiate("slots/SlotGameEntryInstructionPopup");
        auto handler = other->Get<SlotGameEntryInstructionPopupHandler>();
        handler->SetAsset(Value(Ref<Component>(opener.Get())), Args{Value(viaContinue ? second : entry)});
        if (viaContinue) {
            // This is the caption already in the template, not the command of the same spelling
            // from the HVP entry.
            EXPECT_EQ(TextOf(other, "Continue"), "CONTINUE");
            handler->OnClickContinue();
        } else {
            handler->OnClickClose();
        }
        Frames(1);
        EXPECT_FALSE(other);
    }
    // The one command is from the first popup; neither round of the loop added another.
    EXPECT_EQ(opener->commands.size(), 1u);
}

} // namespace
} // namespace hv
