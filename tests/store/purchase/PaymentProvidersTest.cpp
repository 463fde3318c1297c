// The choice of how to pay: which provider a transaction may use, the app server's list of providers, the
// provider-choice pop-up, and the return links by which a web page of the purchase ends.
#include "store/popups/PaymentGatewayPopup.h"
#include "store/purchase/InAppPurchase.h"
#include "store/purchase/PaymentGatewayDetails.h"
#include "store/purchase/PaymentProvider.h"

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Checks the plain functions behind the choice of a provider first and the pop-up that offers the
// choice after them. VerifyProvider turns a transaction type and an optional code into a usable
// code or "NONE", PaymentGatewayDetails reads the server's list, and WebCallbackURL sorts return
// links into kinds. The pop-up tests hand such a list to the real template and record, through a
// fake listener, what the engine would hear: a provider, a close or an error.
TEST(PaymentProviders, ATransactionMayUseAKnownProviderOfChipsOnlyByItsExactCode) {
    using T = TransactionType;
    // Only BUY_CHIP and BREAK_THE_BANK get a provider; the other types listed give "NONE" even
    // with a known code and the default allowed. Codes are compared by case: "btree" is unknown,
    // so it gives "NONE" when `defaultValue` is false and falls back to "BTREE" when it is true.
    struct Case {
        T type;
        std::optional<std::string> provider;
        bool defaultValue;
        const char* expected;
    } cases[] = {
        {T::BUY_CHIP, std::nullopt, true, "BTREE"},
        {T::BUY_CHIP, std::nullopt, false, "NONE"},
        {T::BUY_CHIP, "HVWEB", false, "HVWEB"},
        {T::BREAK_THE_BANK, "BTREE", false, "BTREE"},
        {T::BREAK_THE_BANK, "btree", false, "NONE"},
        {T::BREAK_THE_BANK, "btree", true, "BTREE"},
        {T::BUY_CHIP, "NONE", false, "NONE"},
        {T::ADD_FUND, "BTREE", true, "NONE"},
        {T::BUY, "BTREE", true, "NONE"},
        {T::NONE, "BTREE", true, "NONE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaymentProvider::VerifyProvider(c.type, c.provider, c.defaultValue), c.expected)
            << ToString(c.type) << " " << c.provider.value_or("(none)") << " " << c.defaultValue;
    auto first = PaymentProvider::GetAvailableProvider();
    first.clear();
    EXPECT_EQ(PaymentProvider::GetAvailableProvider().size(), 2u) << "each call hands out a list of its own";
}

TEST(PaymentProviders, TheGatewayListKeepsItsEntriesInOrderAndIsNothingWhenItListsNone) {
    EXPECT_FALSE(PaymentGatewayDetails::Parse(""));
    EXPECT_FALSE(PaymentGatewayDetails::Parse("not json"));
    // These are readable objects without a usable list: one lacks it, one has it empty and one has
    // a text in its place. The details exist but their list is unset, so a caller has to check
    // both.
    for (const char* empty : {R"({})", R"({"providerList":[]})", R"({"providerList":"BTREE"})"}) {
        auto details = PaymentGatewayDetails::Parse(empty);
        ASSERT_TRUE(details) << empty;
        EXPECT_FALSE(details->ProviderList) << empty;
    }
    // HVWEB stands before BTREE, so sorted entries would fail the checks below.
    auto details = PaymentGatewayDetails::Parse(
        R"({"providerList":[{"provider":"HVWEB","displayName":"Web"},{"provider":"BTREE"}]})");
    // The conditions run from left to right, so the list is not touched unless the details and the
    // list itself exist.
    ASSERT_TRUE(details && details->ProviderList && details->ProviderList->size() == 2);
    EXPECT_EQ((*details->ProviderList)[0]->Provider, "HVWEB");
    EXPECT_EQ((*details->ProviderList)[0]->DisplayName, "Web");
    EXPECT_EQ((*details->ProviderList)[1]->Provider, "BTREE");
    EXPECT_FALSE((*details->ProviderList)[1]->DisplayName) << "a missing name stays missing";
}

TEST(PaymentProviders, AReturnLinkIsKnownOnlyByTheStartOfItsAddress) {
    using K = WebCallbackURL::Kind;
    // The name after "://" has to match as a whole, and only a "?" or "/" may follow it:
    // "complete?hvid=r" is known, "completed" is not. Letter case counts, and a return link inside
    // another page's query does not, since the address has to start with it.
    struct Case {
        const char* url;
        K kind;
    } cases[] = {
        {"com.zent.purchase://complete?hvid=r&mtxid=T", K::PaymentComplete},
        {"com.zent.purchase://complete", K::PaymentComplete},
        {"com.zent.purchase://cancel", K::PaymentCancel},
        {"com.zent.purchase://home/", K::PaymentHome},
        {"com.zent.purchase://regcomplete?gametype=slots", K::RegistrationComplete},
        {"com.zent.purchase://regcancel", K::RegistrationCancel},
        {"com.zent.purchase://reghome", K::RegistrationHome},
        {"http://127.0.0.1/page?next=com.zent.purchase://complete?hvid=r", K::None},
        {"com.zent.purchase://completed", K::None},
        {"COM.ZENT.PURCHASE://complete", K::None},
        {"com.zent.purchase://other", K::None},
        {"", K::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebCallbackURL::Match(c.url), c.kind) << c.url;
}

/// The pop-up's handler: the engine's side of the choice.
class Chooser final : public Component, public IPaymentGateway {
public:
    static void Describe(Class<Chooser>&) {}
    // The three callbacks write into one list, so a single comparison shows which of them ran, in
    // what order and how often.
    void OnClickPaymentButton(const std::string& provider) override { heard.push_back(provider); }
    void OnClickClose() override { heard.push_back("close"); }
    void OnError(const std::string& reason) override { heard.push_back("error: " + reason); }
    std::vector<std::string> heard;
};
HV_COMPONENT(Chooser);

class ProviderPopupTest : public EngineTest {
protected:
    // Instantiates the real template and passes the chooser as listener and the list as the only
    // argument. The returned reference turns false once the pop-up has closed, so it has to be
    // tested before use after a choice.
    Ref<PaymentGatewayPopup> Open(const PaymentGatewayList& list) {
        Ref<Object> popup = E().GetAssets().Instantiate(InAppPurchase::kProviderTemplate);
        Ref<PaymentGatewayPopup> handler = popup->GetInChildren<PaymentGatewayPopup>(true);
        handler->SetAsset(Value(Ref<Component>(chooser)), Args{Value(list)});
        Frames(2);
        return handler;
    }
    static std::shared_ptr<PaymentGatewayProperties> Entry(const char* provider, const char* name) {
        auto entry = std::make_shared<PaymentGatewayProperties>();
        entry->Provider = provider;
        entry->DisplayName = name;
        return entry;
    }
    // Texts and theme are loaded before a test opens the pop-up, and each test gets a chooser with
    // an empty list.
    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        chooser = W().Create("Engine")->Add<Chooser>();
    }
    Ref<Chooser> chooser;
};

TEST_F(ProviderPopupTest, OnlyTheListedProvidersCanBeChosenUnderTheServersNames) {
    // Only BTREE is offered. It belongs to the `_CreditCard` button, whose label takes the display
    // name from the entry; `_PayPal` has no entry here and stays off.
    Ref<PaymentGatewayPopup> popup = Open({Entry("BTREE", "Card of tests")});
    EXPECT_TRUE(popup->_CreditCard->IsInteractable());
    EXPECT_FALSE(popup->_PayPal->IsInteractable()) << "a provider not offered stays off";
    EXPECT_EQ(popup->_CreditCard->Owner()->GetInChildren<Label>(true)->Text(), "Card of tests");
    // A click on a button that is off must not reach the listener.
    popup->_PayPal->Click();
    EXPECT_TRUE(chooser->heard.empty());
    popup->_CreditCard->Click();
    // The second click comes before a frame has run, while the pop-up still exists, so the pop-up
    // itself has to ignore it.
    popup->_CreditCard->Click();
    EXPECT_EQ(chooser->heard, std::vector<std::string>{"BTREE"}) << "one choice, once";
    Frames(1);
    EXPECT_FALSE(popup) << "the choice closes the pop-up";
}

TEST_F(ProviderPopupTest, ClosingTheChoiceOrAnEmptyListTellsTheEngine) {
    // With both codes in the list both buttons are on, which shows that the second one was off
    // before only for want of an entry.
    Ref<PaymentGatewayPopup> popup = Open({Entry("BTREE", "Card"), Entry("HVWEB", "Web")});
    EXPECT_TRUE(popup->_PayPal->IsInteractable() && popup->_CreditCard->IsInteractable());
    popup->OnClickClose();
    EXPECT_EQ(chooser->heard, std::vector<std::string>{"close"});
    // Emptied so that the comparison below sees only what the next pop-up reports.
    chooser->heard.clear();
    // An empty list is reported by the pop-up itself while it opens, without a click.
    Open({});
    EXPECT_EQ(chooser->heard, std::vector<std::string>{"error: No items to fill"});
}

} // namespace
} // namespace hv::test
