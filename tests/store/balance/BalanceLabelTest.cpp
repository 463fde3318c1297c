// The header's balance label and its flights: the chip figure waits for the chips to land and then shows the
// newest balance; whenever no flight can start the figure changes at once, so that a balance is never lost.
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/HVUserBalanceHandler.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv::test {
namespace {

// Builds a small screen from markup, gives the balance label new values and compares the text
// shown, the children of the flight layer and the icon's visibility after a chosen number of
// frames. MakeLabel stores the screen in `screen`, which Shown and Flying search by name, so it
// has to run before them. Hint and Roll make the optional arguments of SetValue: a hint asks for a
// flight, a roll asks the figure to count up to its new value. A test that needs another label
// destroys the old screen and runs a frame first.
constexpr int kSecond = 60; // frames

class BalanceLabel : public WidgetTest {
protected:
    /// A label with its icon and a flight layer; `extra` goes on the label's object (its animation asset).
    Ref<HVUserBalanceHandler> MakeLabel(const std::string& handler, const std::string& extra) {
        // The handler refers to the ids as `#icon` and `#layer`, while FindDeep looks up the
        // names, so both have to stay in step with the tests. Both strings go in unchanged beside
        // the Label; an empty `extra` leaves the object without an animation asset.
        screen = Make(R"(<Object anchor="fill">
  <Object id="layer" name="Layer" anchor="fill"/>
  <Object id="icon" name="Icon" anchor="topright" pivot="1 1" size="48 48"><Image/></Object>
  <Object name="Amount" anchor="top" pivot="0.5 1" size="240 60"><Label text="0"/>)" +
                      handler + extra + R"(</Object>
</Object>)");
        Frames(1);
        return screen->FindDeep("Amount")->Get<HVUserBalanceHandler>();
    }
    std::string Shown() { return screen->FindDeep("Amount")->Get<Label>()->Text(); }
    // The layer starts with no children, so a child there comes from a flight.
    bool Flying() { return screen->FindDeep("Layer")->ChildCount() > 0; }
    // Sets the start and the key only. The end position is left for the label to fill in, from the
    // place of its icon.
    static std::shared_ptr<ZentAnimationProperties> Hint(ZtAnimationKeys key = ZtAnimationKeys::Default) {
        auto hint = std::make_shared<ZentAnimationProperties>();
        hint->StartPosition = {200, 600};
        hint->AnimationKey = key;
        return hint;
    }
    static std::shared_ptr<AnimateBalance> Roll() {
        auto roll = std::make_shared<AnimateBalance>();
        roll->PlayAnimation = true;
        return roll;
    }
    Ref<Object> screen;
};

TEST_F(BalanceLabel, TheChipFigureWaitsForTheFlightAndThenRollsToTheNewestBalance) {
    auto label = MakeLabel(R"(<HVUserBalanceHandler _icon="#icon" _parent="#layer"/>)",
                           R"(<ZtAnimationAsset animations="Default:ui/ChipSplash"/>)");
    label->SetValue("1000", nullptr, nullptr);
    EXPECT_EQ(Shown(), "1,000") << "no hint: at once";
    EXPECT_FALSE(Flying());

    auto hint = Hint();
    // The hint is kept in a variable because the label writes the end position into the shared
    // object, which is read back below.
    label->SetValue("5000", hint, Roll());
    Frames(1);
    EXPECT_TRUE(Flying());
    EXPECT_EQ(hint->EndPosition, screen->FindDeep("Icon")->CanvasCenter()) << "the chips land on the icon";
    EXPECT_FALSE(screen->FindDeep("Icon")->ActiveSelf()) << "the icon hides while they fly";
    Frames(kSecond);
    EXPECT_EQ(Shown(), "1,000") << "the figure waits for the chips";
    // The second balance arrives while the first flight is still under way, so the figure has two
    // targets to choose from: 5,000 from the first call and 6,000 from this one.
    label->SetValue("6000", Hint(), Roll()); // a newer balance while they fly
    Frames(4 * kSecond);
    EXPECT_TRUE(screen->FindDeep("Icon")->ActiveSelf());
    EXPECT_EQ(Shown(), "6,000") << "the newest balance, rolled to once the chips landed";
    EXPECT_EQ(label->Target(), Decimal(6000));
    // Four more seconds give a late landing the time to overwrite the figure; a flight that had
    // kept its own 5,000 would show here.
    Frames(4 * kSecond);
    EXPECT_EQ(Shown(), "6,000") << "the earlier flight's landing brings back no older balance";
}

TEST_F(BalanceLabel, WithoutAFlightThatCanStartTheFigureChangesAtOnce) {
    // Each case takes away one thing that a flight needs. In the first, the key is Sheen and the
    // asset lists only `Flying`, so neither the key nor `Default` finds an entry.
    struct Case {
        const char* what;
        const char* handler;
        const char* asset;
        ZtAnimationKeys key;
    } cases[] = {
        {"no entry for the key and no default entry", R"(<HVUserBalanceHandler _icon="#icon" _parent="#layer"/>)",
         R"(<ZtAnimationAsset animations="Flying:ui/ChipSplash"/>)", ZtAnimationKeys::Sheen},
        {"no animation asset", R"(<HVUserBalanceHandler _icon="#icon" _parent="#layer"/>)", "",
         ZtAnimationKeys::Default},
        {"no parent and no pop-up canvas", R"(<HVUserBalanceHandler _icon="#icon"/>)",
         R"(<ZtAnimationAsset animations="Default:ui/ChipSplash"/>)", ZtAnimationKeys::Default},
        {"a template that never lands", R"(<HVUserBalanceHandler _icon="#icon" _parent="#layer"/>)",
         R"(<ZtAnimationAsset animations="Default:kit/CloseButton"/>)", ZtAnimationKeys::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = MakeLabel(c.handler, c.asset);
        label->SetValue("2500", Hint(c.key), nullptr);
        // Without a flight the figure must not wait: the label starts at "0", so a value held back
        // for a landing would still read "0" after these two frames.
        Frames(2);
        EXPECT_EQ(Shown(), "2,500");
        EXPECT_FALSE(Flying());
        // The icon has to stay visible, as no landing would follow to bring it back.
        EXPECT_TRUE(screen->FindDeep("Icon")->ActiveSelf());
        Destroy(screen);
        Frames(1);
    }
}

TEST_F(BalanceLabel, CoinsChangeAtOnceAndFlyOnlyUnderTheirOwnParent) {
    auto coins = MakeLabel(R"(<HVUserBalanceHandler _icon="#icon"/>)",
                           R"(<ZtAnimationAsset animations="Default:ui/GemSplash"/>)");
    // Coins pass a plain number and no roll, and 340.0 is shown without decimals.
    coins->SetValue(340.0, Hint());
    EXPECT_EQ(Shown(), "340");
    Frames(2);
    EXPECT_FALSE(Flying()) << "coins have no fall-back parent";
    Destroy(screen);
    Frames(1);

    coins = MakeLabel(R"(<HVUserBalanceHandler _icon="#icon" _parent="#layer" isShowHeaderChip="true"/>)",
                      R"(<ZtAnimationAsset animations="Default:ui/GemSplash"/>)");
    coins->SetValue(440.0, Hint());
    // Read before a frame has run, so the text can only come from the SetValue call itself.
    EXPECT_EQ(Shown(), "440") << "the number changes before the flight";
    Frames(2);
    EXPECT_TRUE(Flying());
    EXPECT_TRUE(screen->FindDeep("Icon")->ActiveSelf()) << "isShowHeaderChip keeps the icon";
}

} // namespace
} // namespace hv::test
