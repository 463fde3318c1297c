#pragma once
// The purchase session's values, and the stored chip purchase that waits for the app server.
//
// The stored purchase (reference, product, receipt and its account, receipt id, status and data) is kept in
// protected storage (a receipt proves a payment), under the keys of TransactionInfoKey (see ProtectedText for a
// platform without one). Each value has a chip property, which always works on its key, and a session-typed one,
// which works on the chip property only while the purchase session is a chip purchase or the piggy bank's: for any
// other session it reads empty text and ignores writes.
#include "store/receipts/TransactionInfoKey.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hv {

struct Currency;
struct DepositLimits;
struct DisplayInfoMap;
struct LoyaltyTrellisInfo;

class UserTransactionInfo {
public:
    /// The purchase a session is for; the chip purchases are the ones with a stored receipt.
    enum class SessionType { NONE, BUY_CHIP, BREAK_THE_BANK, OTHER };

    // The session's values.
    std::string AddedValue; // chips added by the confirmed purchase
    const std::string& Balance() const { return mBalance; }
    /// Keeps the player's chip balance as last reported and broadcasts it on ChipBalance, to be rolled to.
    void Balance(const std::string& value);
    std::string Country; // not used
    double BonusPercentage = 0;
    std::shared_ptr<Currency> CurrencyInfo;
    std::shared_ptr<DepositLimits> DpLimits;
    std::shared_ptr<DisplayInfoMap> DisplayInfo;
    std::shared_ptr<LoyaltyTrellisInfo> LyltTrlsInfo; // the store's loyalty bonus display

    /// The type of the purchase session under way. Unset (no purchase session in this client): NONE.
    static inline std::function<SessionType()> sessionType;

    /// The stored text; empty when absent.
    static std::string Get(std::string_view key);
    /// A non-empty text is stored; an empty one deletes the key.
    static void Set(std::string_view key, const std::string& value);

    // Chip properties.
    static std::string BuyChipReferenceID() { return Get(TransactionInfoKey::TRANSACTION_REFERENCE_ID); }
    static void BuyChipReferenceID(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_REFERENCE_ID, v); }
    static std::string BuyChipProductID() { return Get(TransactionInfoKey::TRANSACTION_PRODUCT_ID); }
    static void BuyChipProductID(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_PRODUCT_ID, v); }
    static std::string BuyChipReceipt() { return Get(TransactionInfoKey::TRANSACTION_RECEIPT); }
    static void BuyChipReceipt(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_RECEIPT, v); }
    static std::string BuyChipReceiptUserAccount() { return Get(TransactionInfoKey::TRANSACTION_RECEIPT_USER_ACCOUNT); }
    static void BuyChipReceiptUserAccount(const std::string& v) {
        Set(TransactionInfoKey::TRANSACTION_RECEIPT_USER_ACCOUNT, v);
    }
    static std::string BuyChipReceiptID() { return Get(TransactionInfoKey::TRANSACTION_ID); }
    static void BuyChipReceiptID(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_ID, v); }
    static std::string BuyChipReceiptStatus() { return Get(TransactionInfoKey::TRANSACTION_UPDATE_STATUS); }
    static void BuyChipReceiptStatus(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_UPDATE_STATUS, v); }
    static std::string BuyChipData() { return Get(TransactionInfoKey::TRANSACTION_DATA); }
    static void BuyChipData(const std::string& v) { Set(TransactionInfoKey::TRANSACTION_DATA, v); }

    // Session-typed properties.
    static std::string ReferenceID() { return SessionGet(TransactionInfoKey::TRANSACTION_REFERENCE_ID); }
    static void ReferenceID(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_REFERENCE_ID, v); }
    static std::string ProductID() { return SessionGet(TransactionInfoKey::TRANSACTION_PRODUCT_ID); }
    static void ProductID(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_PRODUCT_ID, v); }
    static std::string Receipt() { return SessionGet(TransactionInfoKey::TRANSACTION_RECEIPT); }
    static void Receipt(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_RECEIPT, v); }
    static std::string UserAccount() { return SessionGet(TransactionInfoKey::TRANSACTION_RECEIPT_USER_ACCOUNT); }
    static void UserAccount(const std::string& v) {
        SessionSet(TransactionInfoKey::TRANSACTION_RECEIPT_USER_ACCOUNT, v);
    }
    static std::string ReceiptID() { return SessionGet(TransactionInfoKey::TRANSACTION_ID); }
    static void ReceiptID(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_ID, v); }
    static std::string ReceiptStatus() { return SessionGet(TransactionInfoKey::TRANSACTION_UPDATE_STATUS); }
    static void ReceiptStatus(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_UPDATE_STATUS, v); }
    static std::string Data() { return SessionGet(TransactionInfoKey::TRANSACTION_DATA); }
    static void Data(const std::string& v) { SessionSet(TransactionInfoKey::TRANSACTION_DATA, v); }

    /// The end of a session: the session-typed values go, but for the receipt's account, which the next receipt
    /// overwrites.
    static void CleanTransactionInfo();

private:
    static bool IsChipSession();
    static std::string SessionGet(std::string_view key) { return IsChipSession() ? Get(key) : std::string(); }
    static void SessionSet(std::string_view key, const std::string& value) {
        if (IsChipSession()) Set(key, value);
    }

    std::string mBalance;
};

} // namespace hv
