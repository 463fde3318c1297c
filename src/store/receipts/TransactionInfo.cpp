/*
 * Turns a purchase transaction into a JSON object and builds one from such an object or its text.
 * Most members are optional strings, so one that was never given stays out of the output. The
 * retry flag and the bonus amount are plain strings whose emptiness means unset, and parsing fills
 * both.
 */
#include "store/receipts/TransactionInfo.h"
#include "store/balance/Currency.h"
#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace hv {

namespace {

// Only an unset value leaves the key out; text that is set but empty is still written.
void Put(Json& out, const char* key, const std::optional<std::string>& value) {
    if (value) out.SetText(key, *value);
}

std::optional<std::string> Take(const Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}

// Empty text counts as blank too. The unsigned char parameter matters, as std::isspace is
// undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

// Writes the shortest text that reads back as the same number, so 12.5 becomes "12.5".
void TransactionInfo::SetBonusAmount(double amount) { BonusAmount = fmt::format("{}", amount); }

Json TransactionInfo::ToJSON() const {
    Json out = Json::MakeObject();
    Put(out, "txnRefId", TxnRefId);
    Put(out, "txnProductId", TxnProductId);
    Put(out, "txnId", TxnId);
    Put(out, "txnReceipt", TxnReceipt);
    if (OptTxnReceipt && !IsBlank(*OptTxnReceipt)) out.SetText("optnTxnReceipt", *OptTxnReceipt);
    Put(out, "txnData", TxnData);
    Put(out, "txnUserId", TxnUserAccount);
    Put(out, "txnAmount", TxnAmount);
    if (CurrencyInfo) out.Set("currency", CurrencyInfo->ToJson());
    Put(out, "message", Message);
    Put(out, "status", TxtStatus);
    Put(out, "rurl", RedirectionURL);
    // "False" is not empty, so a flag that was set to false is sent as well.
    if (!IsRetry.empty()) out.SetText("retry", IsRetry);
    if (!BonusAmount.empty()) out.SetText("bonusAmt", BonusAmount);
    Put(out, "productType", ProductType);
    Put(out, "logData", LogData);
    return out;
}

std::optional<TransactionInfo> TransactionInfo::Parse(const Json& node) {
    // An empty object is refused like a non-object, so a caller gets no transaction with nothing
    // in it.
    if (!node.HasMembers() || !node.IsObject()) return std::nullopt;
    TransactionInfo info;
    info.TxnRefId = Take(node, "txnRefId");
    info.TxnId = Take(node, "txnId");
    info.TxnProductId = Take(node, "txnProductId");
    info.TxnReceipt = Take(node, "txnReceipt");
    info.TxnData = Take(node, "txnData");
    info.TxnAmount = Take(node, "txnAmount");
    info.RedirectionURL = Take(node, "rurl");
    info.Message = Take(node, "message");
    info.TxtStatus = Take(node, "status");
    info.ProductType = Take(node, "productType");
    info.TxnUserAccount = Take(node, "txnUserId");
    info.OptTxnReceipt = Take(node, "optTxnReceipt");
    info.LogData = Take(node, "logData");
    // A missing flag becomes "False", not empty.
    info.SetIsRetry(node.Has("isretry") && node["isretry"].Bool());
    info.SetBonusAmount(node.Has("bonusAmt") ? node["bonusAmt"].Number() : 0);
    if (node.Has("currency")) info.CurrencyInfo = Currency::Parse(node["currency"]);
    return info;
}

std::optional<TransactionInfo> TransactionInfo::Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Parse(Json::Parse(text));
}

} // namespace hv
