// The loyalty card's records, its sign-in page rules, the card screen's rows and the conversion picker.
#include "base/DateTime.h"
#include "base/Json.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "operator/card/LoyaltyCoinConversionPopupHandler.h"
#include "operator/card/TrellisCardHandler.h"
#include "operator/card/TrellisCardItemHandler.h"
#include "operator/card/TrellisCardRequest.h"
#include "operator/card/TrellisSignInPage.h"
#include "operator/responsible/SelfExclusionPopupHandler.h"
#include "support/EngineFixture.h"

namespace hv::test {

// Numbers arrive as text ("100") and as bare numbers (500) in one block, and the reader has to
// take both. The third row nests its action inside "popup", so that action belongs to the
// conversion block.
TEST(TrellisCardRecords, TheCardAndItsRowsReadAsTheProfileWritesThem) {
    auto profile = ParseRecord<LoyaltyProfile>(R"({"userDetails":{"displayName":"G-7"},"profile":{
        "openIdUrl":"http://127.0.0.1:9/pages/card-signin","coins":{"balance":"900"},
        "card":{"id":"","firstName":"Alex","coins":{"balance":"900"},"data":[
          {"key":"MZD","title":"LINK","action":{"name":"LINK CARD","enabled":true,"command":"LINK"}},
          {"key":"LC","value1":"900"},
          {"key":"CLCTC","popup":{"title":"T","subTitle1":"a","subTitle3":"c","min":"100","max":500,
                                  "incrementer":"100","conversionRate":"1000","action":{"name":"GO","enabled":false}}}]}}})");
    // Stops the test here on a null, since the next line dereferences the card.
    ASSERT_TRUE(profile && profile->card);
    const TrellisCardInfo& card = *profile->card;
    EXPECT_FALSE(card.IsLinked()) << "an empty id is an account without a card";
    // The record has no rank, so it reads as 0.
    EXPECT_EQ(card.rank, 0);
    EXPECT_EQ(card.balance, "900");
    EXPECT_EQ(card.HolderName(profile->displayName), "G-7") << "a holder without a last name shows the player";
    ASSERT_EQ(card.listItemData.size(), 3u);
    EXPECT_EQ(card.listItemData[0]->Action->Command, "LINK");
    EXPECT_TRUE(card.listItemData[0]->Action->Enabled);
    // A row without an "action" has a null Action, so code that walks the rows must check it
    // before reading a command.
    EXPECT_EQ(card.listItemData[1]->Action, nullptr);
    const auto& block = card.listItemData[2]->TrellisConversionItem;
    ASSERT_TRUE(block);
    // The lines are packed together: "c" comes from subTitle3 but sits at index 1, so an index
    // does not tell which key a line came from.
    EXPECT_EQ(block->SubTitle, (std::vector<std::string>{"a", "c"})) << "only the lines present, in key order";
    EXPECT_EQ(block->Min, 100);
    EXPECT_EQ(block->Max, 500) << "numbers from text and from numbers alike";
    EXPECT_EQ(block->ConversionRate, 1000);
    EXPECT_FALSE(block->Action->Enabled);
}

TEST(TrellisCardRecords, AnAnswerWithoutMembersIsNoAnswerAndMissingChipsStayEmpty) {
    // An empty object and an empty text both give null, so a caller needs one check for either.
    EXPECT_EQ(ParseRecord<AttachTrellisCardResponse>("{}"), nullptr);
    EXPECT_EQ(ParseRecord<AttachTrellisCardResponse>(""), nullptr);
    auto refused = ParseRecord<AttachTrellisCardResponse>(R"({"status":"FAILURE","msg":"No."})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "No.");
    EXPECT_EQ(refused->balance, "");
    EXPECT_EQ(refused->card, nullptr);
    // The nested chips object is flattened into the answer: chips.balance lands in balance, while
    // purchased, absent here, stays an empty string.
    auto chips = ParseRecord<AttachTrellisCardResponse>(R"({"status":"SUCCESS","msg":"Ok","chips":{"balance":"12"}})");
    EXPECT_EQ(chips->balance, "12");
    EXPECT_EQ(chips->purchased, "");
}

TEST(TrellisCardRecords, CoinAmountsGoAsPlainNumbers) {
    EXPECT_EQ(TrellisCardRequest::CoinsText(300), "300");
    EXPECT_EQ(TrellisCardRequest::CoinsText(12500), "12500");
    // A fraction keeps its digits, while whole amounts carry no decimal point, padding zeros or
    // group separators.
    EXPECT_EQ(TrellisCardRequest::CoinsText(2.5), "2.5");
}

TEST(TrellisCardScreen, TheRankStripShowsTheBlockOfFiveThatHoldsTheRank) {
    // Blocks end on multiples of five, so 7 falls in 6 to 10, and 5 closes its own block instead
    // of opening the next.
    EXPECT_EQ(TrellisCardHandler::RankStrip(7, 5), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(TrellisCardHandler::RankStrip(5, 5), (std::vector<int>{1, 2, 3, 4, 5}));
    // Rank 0 closes the block before 1, which is why the strip runs from -4 to 0. A caller that
    // draws it meets numbers below 1.
    EXPECT_EQ(TrellisCardHandler::RankStrip(0, 5), (std::vector<int>{-4, -3, -2, -1, 0}));
    // The second argument is how many ranks to list, not the block size: 11 opens the block 11 to
    // 15 and three are listed. Blocks of three would have started at 10.
    EXPECT_EQ(TrellisCardHandler::RankStrip(11, 3), (std::vector<int>{11, 12, 13}));
}

TEST(TrellisSignIn, TheSessionGoesOnlyToTheSignInHostAndTokensOnlyComeFromIt) {
    // The secure origin spells out port 443 while its address below leaves it out, so the default
    // port must be filled in before the two are compared.
    const std::string local = "http://127.0.0.1:8080", secure = "https://cards.example.org:443";
    struct Case {
        const char* url;
        const std::string& origin;
        bool opens;
    };
    // The refused addresses differ from their origin by port, by host and by scheme, and the last
    // has no host at all. A refusal is an empty optional.
    for (const Case& c :
         {Case{"http://127.0.0.1:8080/pages/card-signin", local, true},
          Case{"http://127.0.0.1:8081/pages/card-signin", local, false},
          Case{"https://evil.example.org/pages/card-signin", local, false},
          Case{"https://cards.example.org/login", secure, true}, Case{"http://cards.example.org/login", secure, false},
          Case{"javascript:alert(1)", local, false}})
        EXPECT_EQ(TrellisSignInPage::Decorate(c.url, "ext-1", "tok", c.origin).has_value(), c.opens) << c.url;

    // The address already has a query, so the token joins with "&" and lang=en is kept.
    auto decorated = TrellisSignInPage::Decorate("http://127.0.0.1:8080/pages/card-signin?lang=en", "", "tok", local);
    EXPECT_EQ(decorated, "http://127.0.0.1:8080/pages/card-signin?lang=en&ipt=tok") << "an empty id is left out";
    // The log form drops the whole query, because that is where the token travels.
    EXPECT_EQ(TrellisSignInPage::ForLog(*decorated), "http://127.0.0.1:8080/pages/card-signin");

    const std::string loaded = "http://127.0.0.1:8080";
    EXPECT_TRUE(TrellisSignInPage::TakesTokenFrom(loaded, std::nullopt, local)) << "a message need not name its page";
    // The sender is a full address while the other two are origins, so its path must not count in
    // the comparison.
    EXPECT_TRUE(TrellisSignInPage::TakesTokenFrom(loaded, "http://127.0.0.1:8080/pages/card-signin", local));
    EXPECT_FALSE(TrellisSignInPage::TakesTokenFrom(loaded, "https://evil.example.org/", local));
    // A message that names no sender is still refused when the loaded page is from another origin.
    EXPECT_FALSE(TrellisSignInPage::TakesTokenFrom("https://evil.example.org:443", std::nullopt, local))
        << "the page loaded elsewhere";
    EXPECT_FALSE(TrellisSignInPage::TakesTokenFrom("", std::nullopt, local)) << "nothing loaded yet";
}

class TrellisCardParts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
    }
    // Creates the named object, lets one frame pass and then looks for the T inside it. The result
    // can be null, so callers assert it before use.
    template <class T> Ref<T> Open(const char* name) {
        Ref<Object> popup = E().GetAssets().Instantiate(name);
        Frames(1);
        return popup->GetInChildren<T>(true);
    }
};

TEST_F(TrellisCardParts, AReusedRowRunsOnlyTheCommandOfItsLatestFill) {
    auto row = Open<TrellisCardItemHandler>("operator/TrellisCardRow");
    ASSERT_TRUE(row);
    auto profile = std::make_shared<LoyaltyProfile>();
    profile->openIdUrl = "http://127.0.0.1:1/pages/card-signin";
    auto link = ParseRecord<TrellisItemData>(R"({"key":"MZD","title":"T","action":{"name":"LINK","enabled":true,
                                                 "command":"LINK"}})");
    auto coins = ParseRecord<TrellisItemData>(R"({"key":"LC","title":"COINS","value1":"5"})");
    row->SetAsset(Value(), Args{Value(link), Value(profile)});
    EXPECT_TRUE(row->BoundAction());
    EXPECT_TRUE(row->btnCommon->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(row->goLinkTitle->ActiveInHierarchy()) << "a link row shows its own title";
    // The same row is filled again, this time without an action or a profile. Whatever the first
    // fill bound or switched on has to be undone by this one.
    row->SetAsset(Value(), Args{Value(coins)});
    EXPECT_FALSE(row->BoundAction()) << "the link bound by the earlier fill is gone";
    EXPECT_FALSE(row->btnCommon->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(row->goLinkTitle->ActiveInHierarchy());

    // This profile leaves openIdUrl unset, so even an enabled LINK command binds nothing.
    auto noPage = std::make_shared<LoyaltyProfile>();
    row->SetAsset(Value(), Args{Value(link), Value(noPage)});
    EXPECT_FALSE(row->BoundAction()) << "without a sign-in page the link does nothing";
}

TEST_F(TrellisCardParts, ThePickerStepsBetweenItsBoundsAndCountsTheRateOncePerStep) {
    struct Case {
        const char* block;
        int presses;
        // The converted amount is steps times rate, not coins times rate: 500 coins in steps of
        // 100 at rate 1 give 5.
        double coins, converted;
        bool up, down;
    };
    // Four presses already reach 500, so the fifth must change nothing. With a maximum of 150, a
    // step from 100 would give 200, so the picker stays at 100 instead of stopping at 150, and the
    // up button is off from the start.
    const Case cases[] = {
        {R"({"min":100,"max":500,"incrementer":100,"conversionRate":1})", 0, 100, 1, true, false},
        {R"({"min":100,"max":500,"incrementer":100,"conversionRate":1})", 5, 500, 5, false, true},
        {R"({"min":100,"max":100,"incrementer":100,"conversionRate":1})", 1, 100, 1, false, false},
        {R"({"min":100,"max":150,"incrementer":100,"conversionRate":1})", 1, 100, 1, false, false},
    };
    for (const Case& c : cases) {
        // Each case opens its own picker, so the presses count from the minimum.
        auto picker = Open<LoyaltyCoinConversionPopupHandler>("operator/TrellisConversionPopup");
        ASSERT_TRUE(picker);
        picker->SetAsset(Value(),
                         Args{Value(ParseRecord<TrellisConversionData>(c.block)), Value(std::string("CLCTZD"))});
        // The handler is called directly, past the button's interactable flag, so it must hold the
        // upper bound itself.
        for (int i = 0; i < c.presses; ++i)
            picker->OnClickIncrement();
        SCOPED_TRACE(std::string(c.block) + " +" + std::to_string(c.presses));
        EXPECT_EQ(picker->Coins(), c.coins);
        EXPECT_EQ(picker->Converted(), c.converted);
        EXPECT_EQ(picker->btnIncrementer->interactable, c.up);
        EXPECT_EQ(picker->btnDecrementer->interactable, c.down);
        // The cast to int makes the text "$5"; std::to_string on the double would give
        // "$5.000000".
        EXPECT_EQ(picker->lblConvDollarValue->Text(), "$" + std::to_string(static_cast<int>(c.converted)));
        EXPECT_FALSE(picker->lblConvChipsValue->Owner()->ActiveInHierarchy()) << "dollars show, not chips";
    }
}

} // namespace hv::test

namespace hv::test {

TEST(SelfExclusion, TheEndIsToldInLocalTimeOnlyWhenItIsANumber) {
    // The end is always placed in quotes, so "0" reaches the record as text, just as "soon" does.
    auto answer = [](std::string_view end) {
        return ParseRecord<SelfExclusionData>(R"({"sePref":{"type":"DAY","value":"7","endDate":")" + std::string(end) +
                                              "\"}}");
    };
    // Zero is a valid time and must not be taken for a missing one. The expected text is built
    // with the same local conversion, so the test holds in any time zone.
    EXPECT_EQ(SelfExclusionPopupHandler::EndMessage(*answer("0")),
              Text("SELFEX_UNTIL") + DateTime::Local(0).Format("yyyy-MM-dd HH:mm"));
    EXPECT_EQ(SelfExclusionPopupHandler::EndMessage(*answer("soon")), std::nullopt);
    EXPECT_EQ(SelfExclusionPopupHandler::EndMessage(*answer("")), std::nullopt);
    EXPECT_EQ(SelfExclusionPopupHandler::TimeList(),
              (std::vector<std::string>{"MINUTE", "HOUR", "DAY", "MONTH", "YEAR"}));
}

} // namespace hv::test
