// The pending chip receipt: when it is pending, what sign-ins carry, the resend clock and its confirmation.
#include "store/receipts/PendingReceipts.h"
#include "store/balance/Currency.h"
#include "store/receipts/TransactionInfo.h"
#include "store/receipts/TransactionInfoKey.h"
#include "store/receipts/UserTransactionInfo.h"

#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "store/ProtectedStorage.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace hv::test {
namespace {

// Replaces the outside world of `PendingReceipts` with hooks. Resends are collected in `sent`
// instead of going to a server, and each one's completion callback is kept in `answer`, so a test
// decides when a resend ends and whether it succeeded.
class PendingReceiptsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProcessStatics::ResetAll();
        storage = std::make_unique<ProtectedStorage>();
        // Borrowed from `storage`, which owns it, and valid only until TearDown resets that.
        secrets = storage->secrets.get();
        PendingReceipts::sendUpdate = [this](const Json& body, std::function<void(bool)> done) {
            sent.push_back(body);
            answer = std::move(done);
        };
        PendingReceipts::hasSessionToken = [this] { return token; };
        PendingReceipts::provider = [] { return std::string("GUST"); };
    }
    // The engine goes first, while the hooks and the storage still exist for whatever runs during
    // its shutdown. The hooks are then cleared because they capture this fixture and would
    // otherwise point at a destroyed object.
    void TearDown() override {
        EngineTest::TearDown();
        PendingReceipts::sendUpdate = nullptr;
        PendingReceipts::hasSessionToken = nullptr;
        PendingReceipts::provider = nullptr;
        storage.reset();
    }
    void StoreReceipt() {
        UserTransactionInfo::BuyChipReferenceID("ref-1");
        UserTransactionInfo::BuyChipReceipt("receipt-1");
        UserTransactionInfo::BuyChipData("data-1");
        UserTransactionInfo::BuyChipReceiptUserAccount("acct-1");
    }
    // Counts 60 frames as one second, so 299 seconds are 17,940 frames. Rounding keeps a product
    // that falls just short of a whole number from losing a frame.
    void RunSeconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    std::unique_ptr<ProtectedStorage> storage;
    FileSecretStore* secrets = nullptr;
    std::vector<Json> sent;
    // Holds the callback of the latest resend only; a further resend overwrites it.
    std::function<void(bool)> answer;
    // Read through the hook at each call, so a test can grant or withdraw the session while the
    // engine runs.
    bool token = true;
};

TEST_F(PendingReceiptsTest, AStoredReceiptIsPendingLiesInProtectedStorageAndTravelsWithSignIns) {
    StoreReceipt();
    EXPECT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP));
    EXPECT_FALSE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::OTHER));
    EXPECT_EQ(secrets->Get("TR").value_or(""), "receipt-1");
    EXPECT_FALSE(PlayerPrefs::HasKey("TR")) << "a receipt is not a plain preference";
    auto pending = PendingReceipts::GetPendingTransactionInfo();
    ASSERT_TRUE(pending && pending->size() == 1);
    // The whole text is compared, which fixes the key order and shows that the account is not part
    // of what a sign-in carries.
    EXPECT_EQ((*pending)[0].Dump(), R"({"txnRefId":"ref-1","txnReceipt":"receipt-1","txnData":"data-1"})");

    PendingReceipts::ClearAllPendingTransactionInfo();
    Frames(1);
    EXPECT_FALSE(W().FindRoot(PendingReceipts::kObjectName)) << "nothing waits: the engine is gone";
    EXPECT_FALSE(PendingReceipts::GetPendingTransactionInfo());
    EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "");
    EXPECT_EQ(UserTransactionInfo::BuyChipReceiptUserAccount(), "acct-1") << "the next receipt overwrites it";
}

// The check does more than answer: finding a reference without a receipt, it also erases the
// reference. It does so even when asked about NONE.
TEST_F(PendingReceiptsTest, AReferenceWithoutAReceiptIsDroppedAtStart) {
    UserTransactionInfo::BuyChipReferenceID("ref-1");
    EXPECT_FALSE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::NONE));
    EXPECT_EQ(UserTransactionInfo::BuyChipReferenceID(), "");
}

// The 400 seconds without a token must count for nothing, or the resend would come soon after the
// token appears. With the token, 299 seconds stay quiet and two more pass the limit of 300.
TEST_F(PendingReceiptsTest, TheClockResendsAfter300SecondsWithASessionAndAConfirmationEndsThePendingState) {
    StoreReceipt();
    token = false;
    PendingReceipts::Instance();
    RunSeconds(400);
    EXPECT_TRUE(sent.empty()) << "no session token, no clock";

    token = true;
    RunSeconds(299);
    EXPECT_TRUE(sent.empty());
    RunSeconds(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["txn"]["txnReceipt"].Text(), "receipt-1");
    EXPECT_EQ(sent[0]["txn"]["txnUserId"].Text(), "acct-1");
    EXPECT_EQ(sent[0]["provider"].Text(), "GUST");

    // The first resend is still unanswered here, so even 400 more seconds must not start a second
    // one.
    RunSeconds(400);
    EXPECT_EQ(sent.size(), 1u) << "one resend at a time";
    answer(false);
    EXPECT_TRUE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP))
        << "not answered for: still pending";
    RunSeconds(301);
    ASSERT_EQ(sent.size(), 2u);
    // This is the callback of the second resend, which replaced the first in `answer`. Success
    // erases the stored receipt, where the refusal above kept it.
    answer(true);
    EXPECT_FALSE(PendingReceipts::CheckPendingReceipt(PendingReceipts::Purchase::BUY_CHIP))
        << "a confirmed resend frees purchases";
    EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "");
}

// A new record writes nothing, but setting a flag to false counts as setting it and writes the
// text "False". Parsing fills in defaults: `retry` becomes "False" and `bonusAmt` "0". The last
// record is therefore written back with two keys that its input did not have.
TEST_F(PendingReceiptsTest, TransactionRecordsWriteOnlyWhatIsSet) {
    TransactionInfo info;
    EXPECT_EQ(info.ToJSON().Dump(), "{}");
    info.SetIsRetry(false);
    EXPECT_EQ(info.ToJSON()["retry"].Text(), "False");
    auto parsed = TransactionInfo::Parse(std::string(R"({"message":"m","txnAmount":"5"})"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->TxnAmount.value_or(""), "5");
    EXPECT_EQ(parsed->Message.value_or(""), "m");
    EXPECT_EQ(parsed->IsRetry, "False");
    EXPECT_EQ(parsed->BonusAmount, "0");
    EXPECT_FALSE(TransactionInfo::Parse(std::string()));

    // The currency is a record of its own: an empty symbol is not written back.
    auto priced = TransactionInfo::Parse(std::string(R"({"txnRefId":"r","currency":{"code":"EUR","symbol":""}})"));
    ASSERT_TRUE(priced && priced->CurrencyInfo);
    EXPECT_EQ(priced->CurrencyInfo->CurrencyCode, "EUR");
    EXPECT_EQ(priced->ToJSON().Dump(), R"({"txnRefId":"r","currency":{"code":"EUR"},"retry":"False","bonusAmt":"0"})");
}

// The session-typed accessors ask the `sessionType` hook which purchase is running. For NONE,
// OTHER or no hook, reads give an empty text; in the first two cases writing and cleaning are also
// shown to leave the stored receipt alone. BUY_CHIP and BREAK_THE_BANK both work on the same
// stored chip receipt.
TEST_F(PendingReceiptsTest, SessionTypedValuesWorkOnlyInAChipSessionWhoseEndKeepsTheReceiptsAccount) {
    using enum UserTransactionInfo::SessionType;
    StoreReceipt();
    for (auto type : {NONE, OTHER}) {
        // `type` is captured by copy because the hook is static and outlives the loop variable.
        UserTransactionInfo::sessionType = [type] { return type; };
        EXPECT_EQ(UserTransactionInfo::ReferenceID(), "");
        UserTransactionInfo::Receipt("other");
        UserTransactionInfo::CleanTransactionInfo();
        EXPECT_EQ(UserTransactionInfo::BuyChipReceipt(), "receipt-1") << "not a chip session: nothing changes";
    }
    UserTransactionInfo::sessionType = nullptr;
    EXPECT_EQ(UserTransactionInfo::Data(), "") << "no purchase session at all";

    for (auto type : {BUY_CHIP, BREAK_THE_BANK}) {
        // The clean-up at the end of each round erases the receipt, so the next session type needs
        // it stored again.
        StoreReceipt();
        UserTransactionInfo::sessionType = [type] { return type; };
        EXPECT_EQ(UserTransactionInfo::ReferenceID(), "ref-1");
        EXPECT_EQ(UserTransactionInfo::UserAccount(), "acct-1");
        UserTransactionInfo::ReceiptStatus("checked");
        EXPECT_EQ(secrets->Get(TransactionInfoKey::TRANSACTION_UPDATE_STATUS).value_or(""), "checked");
        UserTransactionInfo::CleanTransactionInfo();
        for (const char* key : {TransactionInfoKey::TRANSACTION_REFERENCE_ID, TransactionInfoKey::TRANSACTION_RECEIPT,
                                TransactionInfoKey::TRANSACTION_DATA, TransactionInfoKey::TRANSACTION_UPDATE_STATUS})
            EXPECT_FALSE(secrets->Get(key)) << key;
        EXPECT_EQ(UserTransactionInfo::BuyChipReceiptUserAccount(), "acct-1") << "the next receipt overwrites it";
    }
    // TearDown does not clear this hook, so the test does it to keep later tests from inheriting
    // its session.
    UserTransactionInfo::sessionType = nullptr;
}

} // namespace
} // namespace hv::test
