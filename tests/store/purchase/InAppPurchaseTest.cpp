// The purchase engine's hold on a receipt: a pending one refuses new purchases before anything of them is stored,
// and a session that ends before the app server has answered for its receipt leaves it pending.
#include "store/purchase/InAppPurchase.h"
#include "store/products/ProductInfo.h"
#include "store/receipts/PendingReceipts.h"
#include "store/receipts/PurchaseCompleteListener.h"
#include "store/receipts/UserTransactionInfo.h"

#include "app/core/ProcessStatics.h"
#include "messages/MessagesNeighbours.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include "store/ProtectedStorage.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Runs the purchase engine over a secrets file and checks what a session leaves behind when it
// ends. Values set through ReferenceID, ProductID and Receipt during a chip session are read back
// after DeInit through the BuyChip accessors, and PendingReceipts reports a purchase as pending
// when a receipt is among them. The hooks `sendUpdate` and `sessionType` are static and shared by
// the tests, so the fixture clears them after each one. Two further tests cover how a confirmation
// from the server is classified and what the support command opens.
class InAppPurchaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProcessStatics::ResetAll();
        storage = std::make_unique<ProtectedStorage>();
        PendingReceipts::sendUpdate = [](const Json&, std::function<void(bool)>) {};
    }
    // DeInit comes first, while the session hook and the storage are still there for it to use.
    // The storage is released last, as its destructor takes the secrets away from AppPlatform.
    void TearDown() override {
        InAppPurchase::DeInit();
        EngineTest::TearDown();
        PendingReceipts::sendUpdate = nullptr;
        UserTransactionInfo::sessionType = nullptr;
        storage.reset();
    }
    /// An engine whose session is a chip purchase, without asking the app server.
    InAppPurchase& ChipSession() {
        // The engine is fetched before the hook is set, so the hook set here is the one that
        // stands.
        InAppPurchase& engine = InAppPurchase::Instance();
        UserTransactionInfo::sessionType = [] { return UserTransactionInfo::SessionType::BUY_CHIP; };
        return engine;
    }

    std::unique_ptr<ProtectedStorage> storage;
};

TEST_F(InAppPurchaseTest, APendingReceiptRefusesAPurchaseBeforeAnythingOfItIsStored) {
    // Writes a pending chip purchase directly, as if an earlier session had left it. Its product
    // is "bought" and the new one is "offered", so an overwrite would show at once.
    UserTransactionInfo::BuyChipReferenceID("ref-1");
    UserTransactionInfo::BuyChipReceipt("receipt-1");
    UserTransactionInfo::BuyChipProductID("bought");
    auto offer = std::make_shared<ProductInfo>();
    offer->productId = "offered";
    offer->productname = "Offer";
    offer->chipValue = "100";
    InAppPurchase::Instance().Init(TransactionType::BUY_CHIP, TransactionMethod::SPECIAL_OFFER, {}, {}, offer);
    // The status stays at the pending check because the replaced `sendUpdate` gives no answer that
    // could move it on.
    EXPECT_EQ(InAppPurchase::Instance().Status(), TransactionStatus::CHECK_PENDING_RECEIPT_INITIATE_INPROGRESS);
    EXPECT_EQ(UserTransactionInfo::BuyChipProductID(), "bought") << "the pending receipt's product stays";
    // Ending the refused session must not clear a receipt that belongs to the earlier purchase.
    InAppPurchase::DeInit();
    EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "receipt-1") << "and so does its receipt";
    EXPECT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP));
}

TEST_F(InAppPurchaseTest, ASessionEndingBeforeTheServerAnsweredForItsReceiptLeavesItPending) {
    ChipSession();
    // Only a reference is set. Without a receipt there is nothing to deliver, so DeInit clears the
    // reference as well.
    UserTransactionInfo::ReferenceID("ref-2");
    InAppPurchase::DeInit();
    EXPECT_EQ(UserTransactionInfo::BuyChipReferenceID(), "") << "a session without a receipt leaves nothing";
    EXPECT_FALSE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP));

    // DeInit ended the first session, so a new one is needed before the values are set.
    ChipSession();
    UserTransactionInfo::ReferenceID("ref-3");
    UserTransactionInfo::ProductID("chips_pile");
    UserTransactionInfo::Receipt("receipt-3");
    InAppPurchase::DeInit(); // a sign-out, an unusable answer, the player quitting the alert
    EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "receipt-3");
    EXPECT_EQ(UserTransactionInfo::BuyChipReferenceID(), "ref-3");
    EXPECT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP))
        << "the clock and the next sign-in deliver it";
    auto pending = PendingReceipts::GetPendingTransactionInfo();
    // The size is checked before the first entry is read; exactly one means that the session
    // without a receipt added nothing.
    ASSERT_TRUE(pending && pending->size() == 1);
    EXPECT_EQ((*pending)[0]["txnReceipt"].Text(), "receipt-3");
}

TEST_F(InAppPurchaseTest, AConfirmationIsTheServersAnswerForTheReceiptOnlyWhenItArrivedAndWasRead) {
    using Outcome = PurchaseCompleteListener::Outcome;
    // Builds an error alert in the server's own form, in which only the code differs from case to
    // case.
    const auto alert = [](const char* code) {
        return AlertDialogInfo::Parse(Json::Parse(std::string(R"({"type":"error","message":{"code":")") + code +
                                                  R"(","value":"v","actions":[{"button":"OK","command":""}]}})"));
    };
    // With status 200 the alert's code decides: 1003 is a refusal, while 1002 counts as not
    // delivered, just like the 503. The "<html>" body arrived with status 200 and no alert but
    // cannot be read as an answer, so it is neither a confirmation nor a refusal.
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::shared_ptr<AlertDialogInfo> alert;
        Outcome outcome;
    } cases[] = {
        {"a paid receipt", 200, R"({"wallet":{"chips":{"balance":"1150000","purchased":"150000"}}})", nullptr,
         Outcome::Confirmed},
        {"a refusal", 200, "{}", alert("1003"), Outcome::Refused},
        {"a lost session", 200, "{}", alert("1002"), Outcome::Undelivered},
        {"a failed transfer", 503, "", alert("1001"), Outcome::Undelivered},
        {"a body that is no answer", 200, "<html>", nullptr, Outcome::Unusable},
    };
    for (const Case& c : cases) {
        HTTPResponse response;
        response.httpStatusCode = c.status;
        response.responseData = c.body;
        response.alertinfo = c.alert;
        UserTransactionInfo session;
        EXPECT_EQ(PurchaseCompleteListener::Handle(response, session, {}), c.outcome) << c.what;
        // Only a confirmation is checked for amounts: `balance` becomes the session's balance and
        // `purchased` its added value, both kept as text.
        if (c.outcome == Outcome::Confirmed) {
            EXPECT_EQ(session.Balance(), "1150000");
            EXPECT_EQ(session.AddedValue, "150000");
        }
    }
}

TEST_F(InAppPurchaseTest, TheSupportCommandWritesToTheEditionsMailboxAboutThePurchase) {
    std::vector<std::string> opened;
    // Collects the links instead of opening them. The hook refers to the local list, so it must
    // not stay set longer than the list lives.
    MessagesNeighbours::Get().openUrl = [&](const std::string& link) { opened.push_back(link); };
    E().GetTexts().Load();
    auto alert = std::make_shared<AlertDialogInfo>();
    // The command selects what the listener does, and the alert's data carries the purchase number
    // that has to appear in the link.
    alert->command = "CSEMAIL";
    alert->data = Json::FromText("TXN-7");
    ChipSession().AlertDialogActionListener(alert);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("mailto:")) << opened[0];
    EXPECT_NE(opened[0].find("TXN-7"), std::string::npos) << "the subject names the purchase: " << opened[0];
    MessagesNeighbours::Get().openUrl = nullptr;
}

} // namespace
} // namespace hv::test
