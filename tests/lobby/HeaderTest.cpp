// The header bar: the balance it shows and holds back, its timed updates, the player's name and level, the sale
// banner and the card-tier look, fed the way the screens and the message bus feed it.
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "engine/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "lobby/header/AbstractSlotGameHeaderHandler.h"
#include "lobby/header/SlotGameHeaderHandler.h"
#include "messages/AlertDialog.h"
#include "messages/payloads/SaleOfferNotificationData.h"
#include "messages/payloads/events/WalletNotificationData.h"
#include "messages/payloads/events/WalletNotificationDataWithChipsAndCoins.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/HVUserBalanceHandler.h"
#include "support/EngineFixture.h"
#include "ui/tweens/UILableIncrementEffect.h"
#include <cmath>

namespace hv::test {

namespace {
// Attributes such as "#balance" tie the handler's fields to objects by id. Chips and coins each
// have their own HVUserBalanceHandler, so a message meant for one must leave the other alone. The
// banner starts inactive with "old offer" in its label, so a test can tell a text that was written
// from one left as built. The card list holds entries divided by semicolons, each a tier followed
// by its picture.
constexpr const char* kHeader = R"(<Object name="Screen"><Canvas/>
  <Object id="backdrop" name="Backdrop"><Image/></Object>
  <Object name="Header">
    <SlotGameHeaderHandler lblUserName="#name" ChipsBalanceHandler="#balance" LoyaltyPointBalanceHandler="#coins" _LevelSlider="#bar" _BuyButton="#buy"
                           _Banner="#banner" _BannerLabel="#bannerText" sceneBackground="#backdrop"
                           trellisCardBackGroundList="GOLD lobby/tall_gems - #FFD700; BLACK_DIAMOND lobby/tall_fruit - -"/>
    <Object id="name" name="Name"><Label/></Object>
    <Object id="balance" name="Balance"><Label/><HVUserBalanceHandler/></Object>
    <Object id="coins" name="Coins"><Label/><HVUserBalanceHandler/></Object>
    <Object id="bar" name="Bar"><ProgressBar/><LevelSlider _progressBar="#bar"/></Object>
    <Object id="buy" name="Buy"/>
    <Object id="banner" name="Banner" active="false"><Object id="bannerText"><Label text="old offer"/></Object></Object>
  </Object>
</Object>)";

/// A balance as the bus carries it; a time of 0 is not timed.
Args Update(const std::string& balance, double receivedTime = 0) {
    // The bus passes a list of values, so even a lone balance is wrapped in Args. With the default
    // time an update skips the age check that timed updates go through.
    return Args{Value(BalanceUpdate::Of(balance, receivedTime))};
}
} // namespace

// The balance, offer, card rank and current header are statics that outlive a test's world. They
// are therefore put back around each test, or one test's offer would raise the banner in the next.
class Header : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        // These are cleared before a screen exists because a header picks up the offer and the
        // card rank while it starts. A test that wants either one sets it after this point and
        // before Make().
        UserProperty::mChipBalance = "";
        UserProperty::saleOffer = nullptr;
        UserProperty::mTrellisCardRankName = "";
    }
    void TearDown() override {
        AlertDialog::ClearAllAlerts();
        UserProperty::saleOffer = nullptr;
        UserProperty::mTrellisCardRankName = "";
        // Instance refers to a header of this test's world, so it is let go before the base class
        // takes the engine down.
        AbstractGameHeaderHandler::Instance = nullptr;
        EngineTest::TearDown();
    }
    Ref<SlotGameHeaderHandler> Make() {
        // The root is kept in the fixture because Shown() and the lookups by name search it, so
        // they work only after Make(). A frame passes before the handler is handed out, so the
        // tests speak to a header that has started.
        screen = E().GetAssets().Instantiate(*Assets::ParseText(kHeader, "test"));
        Frames(1);
        return screen->FindDeep("Header")->Get<SlotGameHeaderHandler>();
    }
    // This is the text on the label, grouped as "1,000", while ChipsBalance() gives the plain
    // "1000". Comparing both tells a wrong format from a wrong value.
    std::string Shown() { return screen->FindDeep("Balance")->Get<Label>()->Text(); }
    // No data at all and an empty Args are different calls, and the spin test sends both. The
    // default stands for a broadcast without data.
    static void Send(BroadcastKeys key, const std::optional<Args>& data = std::nullopt) {
        BroadcastManager::BroadcastMessage(key, data);
    }
    Ref<Object> screen;
};

TEST_F(Header, ABalanceHeldBetweenSpinStartAndStopWithDataShowsOnlyAtTheRelease) {
    auto header = Make();
    header->SetChipsBalance("1000", false);
    // A start with data closes the hold. Of the two balances that follow, 900 is overwritten by
    // 1500, so the label goes from 1,000 straight to 1,500 at the release.
    Send(BroadcastKeys::SpinStart, Args{Value(true)});
    Send(BroadcastKeys::ChipBalance, Update("900"));
    Send(BroadcastKeys::ChipBalance, Update("1500"));
    EXPECT_EQ(Shown(), "1,000");
    EXPECT_EQ(header->ChipsBalance(), "1000");
    // The stored balance runs ahead of the label during a hold: it is already 1500 while the
    // header still answers 1000. Code that needs the figure on screen must not read the stored
    // one.
    EXPECT_EQ(UserProperty::mChipBalance, "1500");
    // Whoever names the balance meanwhile names the one on show, not the one held back.
    EXPECT_EQ(AbstractGameHeaderHandler::ShownChips(), Decimal(1000));

    // Spin broadcasts without data leave the hold as it is, whatever they carry.
    Send(BroadcastKeys::SpinStop);
    // An empty Args counts as no data, just like a missing one, so neither of these two stops
    // releases the held 1500.
    Send(BroadcastKeys::SpinStop, Args{});
    EXPECT_TRUE(header->IsUpdateLocked());
    EXPECT_EQ(Shown(), "1,000");

    Send(BroadcastKeys::SpinStop, Args{Value(true)});
    EXPECT_FALSE(header->IsUpdateLocked());
    EXPECT_EQ(Shown(), "1,500"); // the last one held, at once
    EXPECT_EQ(AbstractGameHeaderHandler::ShownChips(), Decimal(1500));
    // The release sets the figure without the roll-up, so the label is right in the same frame and
    // no roll is left running.
    EXPECT_FALSE(screen->FindDeep("Balance")->Get<HVUserBalanceHandler>()->IsRolling());

    // Without data a start does not hold either.
    Send(BroadcastKeys::SpinStart);
    // If the start without data had closed the hold, the label would still read 1,500 here.
    Send(BroadcastKeys::ChipBalance, Update("1400"));
    EXPECT_EQ(Shown(), "1,400");
}

TEST_F(Header, TimedUpdatesOlderThanTheLastAppliedAreDropped) {
    auto header = Make();
    struct Case {
        const char* balance;
        // The times are whole or half numbers, which float and double both hold exactly. The tie
        // at 5 is therefore a true tie after the widening in Update().
        float time;
        const char* shown;
    };
    // Time 0 always applies and keeps the mark; an update must be later than the mark to apply.
    for (const Case& c : {Case{"100", 4, "100"}, Case{"200", 0, "200"}, Case{"300", 5, "300"}, Case{"400", 5, "300"},
                          Case{"500", 4.5f, "300"}, Case{"600", 6, "600"}}) {
        // Traced: 100 sets the mark to 4, 200 is untimed and applies, and 300 at 5 moves the mark
        // to 5. Then 400 at 5 is a tie and 500 at 4.5 is older, so both are dropped, and 600 at 6
        // applies. The rows build on one another and can't be reordered freely.
        Send(BroadcastKeys::ChipBalance, Update(c.balance, c.time));
        EXPECT_EQ(header->ChipsBalance(), c.shown) << c.balance << " at " << c.time;
    }
}

TEST_F(Header, AWebGamesDebitShowsItsBalanceThenHoldsTheWinUntilTheReelsStop) {
    auto header = Make();
    auto debit = std::make_shared<WalletNotificationData>(Json::Parse(R"({"balance": "9000", "type": "CASINODEBIT"})"));
    // One message does two things in a fixed order: its own balance is applied first and the hold
    // closes after it. The other way round, 9,000 would itself be held back and the label would
    // not show the stake leaving.
    Send(BroadcastKeys::SpinWallet, Args{Value(debit)});
    EXPECT_EQ(Shown(), "9,000");
    EXPECT_TRUE(header->IsUpdateLocked());
    Send(BroadcastKeys::ChipBalance, Update("12000"));
    EXPECT_EQ(Shown(), "9,000");
    // The hold closed by a debit is opened by the same stop broadcast as one closed by a spin
    // start, and the 12000 received in between appears then.
    Send(BroadcastKeys::SpinStop, Args{Value(true)});
    EXPECT_EQ(Shown(), "12,000");

    // Another kind of wallet change, received later, only shows its balance.
    Frames(1);
    auto credit = std::make_shared<WalletNotificationData>(Json::Parse(R"({"balance": "13000", "type": "CREDIT"})"));
    Send(BroadcastKeys::SpinWallet, Args{Value(credit)});
    EXPECT_EQ(Shown(), "13,000");
    // A CREDIT leaves the hold open, so balances after it go straight to the label. Holding here
    // would freeze the display, as no reel stop need follow.
    EXPECT_FALSE(header->IsUpdateLocked());
}

TEST_F(Header, TheBalanceNumberAndTheFirstSpinReport) {
    auto header = Make();
    header->SetChipsBalance("1,234,567", false);
    // The number is read from the text with its group commas skipped, so "1,234,567" gives
    // 1234567. Setting the number goes the other way and writes plain text without commas to the
    // header and to the stored balance.
    EXPECT_EQ(header->ChipsBalanceInLong(), Decimal(1234567));
    header->ChipsBalanceInLong(Decimal(2000));
    EXPECT_EQ(header->ChipsBalance(), "2000");
    EXPECT_EQ(UserProperty::mChipBalance, "2000");

    // The first time chips go down, once per stored flag.
    struct Case {
        // Only the first row is reported. A balance coming from 0 or going to 0 does not count,
        // although 1000 to 0 is a fall, and neither does a rise. 12.5 is below 1000 but is not
        // reported either.
        const char* from;
        const char* to;
        bool reported;
    };
    for (const Case& c : {Case{"1000", "900", true}, Case{"0", "900", false}, Case{"1000", "0", false},
                          Case{"900", "1000", false}, Case{"1000", "12.5", false}}) {
        UserProperty::FBlogFirstSpin("false");
        // This step is itself a change, from the balance the row before left behind. For the rows
        // that expect "false" it is 900 to 0, 900 to 1000, 0 to 900 and 1000 to 1000, none of
        // which is reported. Reordering the rows can break that.
        header->SetChipsBalance(c.from, false);
        header->SetChipsBalance(c.to, false);
        EXPECT_EQ(UserProperty::FBlogFirstSpin(), c.reported ? "true" : "false") << c.from << " to " << c.to;
        EXPECT_EQ(header->ChipsBalance(), c.to); // an odd text is still shown
    }
}

TEST_F(Header, TheNameIsCutToSevenAndTheLevelBarFollowsThePercent) {
    auto header = Make();
    header->UserName("Giacomo");
    EXPECT_EQ(screen->FindDeep("Name")->Get<Label>()->Text(), "Giacomo");
    header->UserName("Giacomos");
    // Seven characters fit whole. A longer name keeps its first six and gets two dots, so eight
    // letters become "Giacom..". The cut touches the label alone, and UserName() still returns the
    // full name.
    EXPECT_EQ(screen->FindDeep("Name")->Get<Label>()->Text(), "Giacom..");
    EXPECT_EQ(header->UserName(), "Giacomos");
    header->LevelPercent("45");
    // The percent arrives as text and reaches the bar as a fraction, 45 becoming 0.45. That
    // fraction has no exact binary form, hence the float comparison.
    EXPECT_FLOAT_EQ(screen->FindDeep("Bar")->Get<ProgressBar>()->Value(), 0.45f);
}

TEST_F(Header, TheSaleBannerTakesTheBuyButtonsPlaceWhileItsOfferRuns) {
    UserProperty::saleOffer =
        std::make_shared<SaleOfferNotificationData>(Json::Parse(R"({"enabled": true, "display": "50% more"})"));
    // No broadcast is sent here: the header finds the stored offer by itself as it starts. The
    // offer has to be in place before this call.
    Make();
    auto banner = screen->FindDeep("Banner");
    auto buy = screen->FindDeep("Buy");
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FALSE(buy->ActiveSelf());
    EXPECT_EQ(screen->FindDeep("bannerText")->Get<Label>()->Text(), "50% more");

    auto off = std::make_shared<SaleOfferNotificationData>(Json::Parse(R"({"enabled": false, "display": "gone"})"));
    // The same rule covers an offer that arrives while the header is up. Banner and buy button
    // swap together, so one of the two is on show in every state tested here.
    Send(BroadcastKeys::SaleOffer, Args{Value(off)});
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_TRUE(buy->ActiveSelf());

    // An offer without a text keeps the banner's last one.
    auto bare = std::make_shared<SaleOfferNotificationData>(Json::Parse(R"({"enabled": true})"));
    Send(BroadcastKeys::SaleOffer, Args{Value(bare)});
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FALSE(buy->ActiveSelf());
    // The text is still that of the first offer, which also shows that the disabled one did not
    // write its "gone" into the label.
    EXPECT_EQ(screen->FindDeep("bannerText")->Get<Label>()->Text(), "50% more");
}

TEST_F(Header, TheScreenWearsThePlayersCardTier) {
    // The rank is written in lower case with a space, the list entry as BLACK_DIAMOND, so the
    // lookup has to bridge both differences. It is set before Make() because the look is chosen at
    // start.
    UserProperty::mTrellisCardRankName = "black diamond";
    auto header = Make();
    EXPECT_EQ(AbstractGameHeaderHandler::Instance.Get(), header.Get());
    EXPECT_EQ(screen->FindDeep("Backdrop")->Get<Image>()->sprite.name, "lobby/tall_fruit");
}

TEST_F(Header, ARewardMovesBothBalancesAndWithoutAMessageRaisesNoEmptyAlert) {
    Make();
    auto reward = [](const char* text) {
        return Args{Value(std::make_shared<WalletNotificationDataWithChipsAndCoins>(Json::Parse(text)))};
    };
    // One payload carries both balances, and both labels are right without a frame passing, so
    // neither waits for a roll. It has no message text, and the alert queue must stay empty rather
    // than gain a blank box.
    Send(BroadcastKeys::WalletUpdateWithChipsAndCoins,
         reward(R"({"chips": {"balance": "2500000"}, "coins": {"balance": "340"}})"));
    EXPECT_EQ(Shown(), "2,500,000");
    EXPECT_EQ(screen->FindDeep("Coins")->Get<Label>()->Text(), "340");
    EXPECT_EQ(UserProperty::mLoyaltyChipBalance, 340);
    EXPECT_EQ(AlertDialog::QueuedCount(), 0u);
    EXPECT_FALSE(AlertDialog::IsActive());

    // This payload has no chips part at all and a coins text that is no number. The handler has to
    // cope with both and keep 340, not fall back to 0.
    Send(BroadcastKeys::WalletUpdateWithChipsAndCoins, reward(R"({"coins": {"balance": "many"}})"));
    EXPECT_EQ(UserProperty::mLoyaltyChipBalance, 340); // not a number: the coins stay
}

// Amounts that no ledger of ours holds, on every road a balance takes into the header: each is refused, and the
// chips and coins shown, stored and read back stay the last good ones.
TEST_F(Header, AmountsOutOfRangeKeepTheLastGoodValueOnEveryRoad) {
    auto header = Make();
    header->SetChipsBalance("1000", false);
    header->LoyaltyChipsBalance(340);
    // The hourly bonus sends its balance as a bare string, not as a BalanceUpdate, so it is a road
    // of its own with its own conversion.
    auto text = [](const char* t) { return Args{Value(std::string(t))}; };
    auto reward = [](const std::string& json) {
        return Args{Value(std::make_shared<WalletNotificationDataWithChipsAndCoins>(Json::Parse(json)))};
    };
    auto spin = [](const std::string& balance) {
        auto wallet = std::make_shared<WalletNotificationData>(Json::Parse(R"({"type":"CREDIT"})"));
        // The text is put into the finished object, so it reaches the header exactly as written,
        // whatever the JSON reader would make of it. The type is CREDIT because a debit would
        // close the hold and hide the result.
        wallet->balance = balance;
        return Args{Value(wallet)};
    };
    // The first two lie one step outside the signed 64-bit range, at its top and its bottom. The
    // next two are far beyond it, one in exponent form and one in plain digits. "inf" and "NaN"
    // are texts that common number parsers accept without an error.
    for (const char* bad :
         {"9223372036854775808", "-9223372036854775809", "1e999", "99999999999999999999999999999", "inf", "NaN"}) {
        SCOPED_TRACE(bad);
        header->SetChipsBalance(bad, true);
        Send(BroadcastKeys::ChipBalance, Update(bad));
        Send(BroadcastKeys::ChipBalance, Update(bad, 9));
        Send(BroadcastKeys::HourlyBonus, text(bad));
        Send(BroadcastKeys::SpinWallet, spin(bad));
        Send(BroadcastKeys::LoyaltyBalance, Update(bad));
        Send(BroadcastKeys::WalletUpdateWithChipsAndCoins,
             reward(std::string(R"({"chips":{"balance":")") + bad + R"("},"coins":{"balance":")" + bad + R"("}})"));
        // This goes past the header straight to the balance handler, so the range check can't live
        // in the header alone.
        screen->FindDeep("Balance")->Get<HVUserBalanceHandler>()->SetValue(bad, nullptr, nullptr);
        // A roll begun by a refused value would not show at once, so frames pass before the label
        // is read.
        Frames(40);
        EXPECT_EQ(Shown(), "1,000");
        EXPECT_EQ(header->ChipsBalance(), "1000");
        EXPECT_EQ(UserProperty::mChipBalance, "1000");
        EXPECT_EQ(header->ChipsBalanceInLong(), Decimal(1000));
        EXPECT_EQ(screen->FindDeep("Coins")->Get<Label>()->Text(), "340");
        EXPECT_EQ(UserProperty::mLoyaltyChipBalance, 340);
    }
    // Coins also arrive as doubles. Besides the infinities and the NaN there is 1e19, which is
    // finite but above the 64-bit limit of about 9.22e18, so a test for finite numbers would not
    // be enough.
    for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan(""), 1e19}) {
        SCOPED_TRACE(bad);
        header->LoyaltyChipsBalance(bad);
        screen->FindDeep("Coins")->Get<HVUserBalanceHandler>()->SetValue(bad, nullptr);
        EXPECT_EQ(screen->FindDeep("Coins")->Get<Label>()->Text(), "340");
        EXPECT_EQ(header->LoyaltyChipsBalance(), 340);
    }
    // The edge of the range itself is a balance.
    header->SetChipsBalance("9223372036854775807", false);
    // All 19 digits must survive. A double would round this figure up by one to
    // 9,223,372,036,854,775,808, so the path from text to label can't pass through one.
    EXPECT_EQ(Shown(), "9,223,372,036,854,775,807");
}

// The earlier plain header: the balance goes to its roll-up label whole and the level is only kept.
TEST_F(Header, ThePlainHeaderRollsTheWholeBalanceAndKeepsTheLevel) {
    auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Screen"><Canvas/>
      <AbstractSlotGameHeaderHandler lblChipsBalance="#chips"/>
      <Object id="chips" name="Chips"><Label/><UILableIncrementEffect/></Object></Object>)",
                                                               "test"));
    auto plain = root->Get<AbstractSlotGameHeaderHandler>();
    ASSERT_TRUE(plain);
    // The values are set through the interface, as a caller that knows no concrete header would
    // do, while the label is read from the concrete class.
    ISlotGameHeaderHandler& header = *plain;
    header.ChipsBalance(123456789);
    header.GameLevel(7);
    Frames(2);
    EXPECT_EQ(header.ChipsBalance(), 123456789);
    EXPECT_EQ(header.GameLevel(), 7);
    // Floats near this size are 8 apart, so a roll that counted in float would end on 123456792
    // instead of 123456789.
    EXPECT_EQ(plain->lblChipsBalance->ChipBalance(), 123456789) << "past what a float holds exactly";
    EXPECT_EQ(root->FindDeep("Chips")->Get<Label>()->Text(), GorvikUtils::ConvertWesternFormat(123456789));
}

} // namespace hv::test
