#pragma once
// The names of the stored pending purchase (in protected storage) and of the purchase engine's scene object. The
// keys prefixed "AF" are kept for the record; nothing reads or writes them.
namespace hv {

struct TransactionInfoKey {
    static constexpr const char* IN_APP_PURCHASE_GO = "InAppPurchase";

    static constexpr const char* TRANSACTION_REFERENCE_ID = "TRID";
    static constexpr const char* TRANSACTION_PRODUCT_ID = "TPID";
    static constexpr const char* TRANSACTION_RECEIPT = "TR";
    static constexpr const char* TRANSACTION_RECEIPT_USER_ACCOUNT = "TRUA";
    static constexpr const char* TRANSACTION_ID = "TID";
    static constexpr const char* TRANSACTION_UPDATE_STATUS = "TUS";
    static constexpr const char* TRANSACTION_DATA = "TD";

    static constexpr const char* AF_TRANSACTION_REFERENCE_ID = "AFTRID";
    static constexpr const char* AF_TRANSACTION_PRODUCT_ID = "AFTPID";
    static constexpr const char* AF_TRANSACTION_RECEIPT = "AFTR";
    static constexpr const char* AF_TRANSACTION_RECEIPT_USER_ACCOUNT = "AFTRUA";
    static constexpr const char* AF_TRANSACTION_ID = "AFTID";
    static constexpr const char* AF_TRANSACTION_UPDATE_STATUS = "AFTUS";
    static constexpr const char* AF_TRANSACTION_DATA = "AFTD";
};

} // namespace hv
