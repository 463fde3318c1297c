#pragma once
// One purchase transaction as it travels in purchase bodies and answers (the "txn" block).
#include "base/Json.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct Currency;

class TransactionInfo {
public:
    std::optional<std::string> TxnRefId, TxnId, TxnProductId, TxnReceipt, TxnData, TxnAmount, RedirectionURL, Message,
        TxtStatus, ProductType, TxnUserAccount, OptTxnReceipt, LogData;
    // Filled and sent by the payment gateway's side; neither written nor read here.
    std::optional<std::string> TxnType, TxnDate, TxnProductName, TxtSignature, TxnWalletBalance;
    std::shared_ptr<Currency> CurrencyInfo; // nothing unless given
    std::string IsRetry;                    // "True", "False" or empty
    std::string BonusAmount;                // the number's text

    void SetIsRetry(bool retry) { IsRetry = retry ? "True" : "False"; }
    void SetBonusAmount(double amount);

    /// The members that are set, all as strings but the currency object.
    Json ToJSON() const;
    static std::optional<TransactionInfo> Parse(const Json& node);
    static std::optional<TransactionInfo> Parse(const std::string& text);
};

} // namespace hv
