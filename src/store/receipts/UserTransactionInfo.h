#pragma once
// The stored chip purchase that waits for the app server: reference, product, receipt and its account, receipt id,
// status and data. Kept in protected storage (a receipt proves a payment), under the same keys as ever (see
// ProtectedText for a platform without one).
#include <string>
#include <string_view>

namespace hv {

class UserTransactionInfo {
public:
    static constexpr const char* TRANSACTION_REFERENCE_ID = "TRID";
    static constexpr const char* TRANSACTION_PRODUCT_ID = "TPID";
    static constexpr const char* TRANSACTION_RECEIPT = "TR";
    static constexpr const char* TRANSACTION_RECEIPT_USER_ACCOUNT = "TRUA";
    static constexpr const char* TRANSACTION_ID = "TID";
    static constexpr const char* TRANSACTION_UPDATE_STATUS = "TUS";
    static constexpr const char* TRANSACTION_DATA = "TD";

    /// The stored text; empty when absent.
    static std::string Get(std::string_view key);
    /// A non-empty text is stored; an empty one deletes the key.
    static void Set(std::string_view key, const std::string& value);

    static std::string BuyChipReferenceID() { return Get(TRANSACTION_REFERENCE_ID); }
    static void BuyChipReferenceID(const std::string& v) { Set(TRANSACTION_REFERENCE_ID, v); }
    static std::string BuyChipProductID() { return Get(TRANSACTION_PRODUCT_ID); }
    static void BuyChipProductID(const std::string& v) { Set(TRANSACTION_PRODUCT_ID, v); }
    static std::string BuyChipReceipt() { return Get(TRANSACTION_RECEIPT); }
    static void BuyChipReceipt(const std::string& v) { Set(TRANSACTION_RECEIPT, v); }
    static std::string BuyChipReceiptUserAccount() { return Get(TRANSACTION_RECEIPT_USER_ACCOUNT); }
    static void BuyChipReceiptUserAccount(const std::string& v) { Set(TRANSACTION_RECEIPT_USER_ACCOUNT, v); }
    static std::string BuyChipReceiptID() { return Get(TRANSACTION_ID); }
    static void BuyChipReceiptID(const std::string& v) { Set(TRANSACTION_ID, v); }
    static std::string BuyChipReceiptStatus() { return Get(TRANSACTION_UPDATE_STATUS); }
    static void BuyChipReceiptStatus(const std::string& v) { Set(TRANSACTION_UPDATE_STATUS, v); }
    static std::string BuyChipData() { return Get(TRANSACTION_DATA); }
    static void BuyChipData(const std::string& v) { Set(TRANSACTION_DATA, v); }
};

} // namespace hv
