/*
 * Translates between the purchase records and the JSON exchanged with a payment plugin, and builds
 * the error texts. Requests carry the reference and user ids twice over: once plainly where a
 * member exists for them, and once packed in a Base64 payload that ReadReceipt unpacks when a
 * receipt brings it back. Parsed answers hold a response type and a status code, and
 * GetErrorResponse uses that pair to choose one text for the player and one for the service.
 */
#include "store/gateway/IAPPluginRecords.h"
#include "base/Base64.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "store/balance/Currency.h"
#include "store/products/ProductInfo.h"

namespace hv {

namespace {

// An unset value is left out. An empty one is written as an empty text unless allowEmpty is false,
// in which case it is left out too.
void SetIf(Json& json, std::string_view key, const std::optional<std::string>& value, bool allowEmpty = true) {
    if (value && (allowEmpty || !value->empty())) json.SetText(key, *value);
}

// Flags travel as the texts "true" and "false", not as JSON booleans.
const char* Flag(bool value) { return value ? "true" : "false"; }

// Without a running engine the key itself is returned, so errors can still be built then.
std::string L(std::string_view key) { return Engine::Exists() ? Engine::Get().GetTexts().Get(key) : std::string(key); }

// A text of spaces alone counts as blank: Given replaces it with the fallback, while GivenSpaces
// passes it on.
bool Blank(const std::optional<std::string>& text) { return !text || Trim(*text).empty(); }
/// The given text unless blank, else the fallback.
std::string Given(const std::optional<std::string>& text, std::string fallback) {
    return Blank(text) ? std::move(fallback) : *text;
}
/// The given text unless nothing or empty (white space counts), else the fallback.
std::string GivenSpaces(const std::optional<std::string>& text, std::string fallback) {
    return !text || text->empty() ? std::move(fallback) : *text;
}

constexpr const char* kNoError = "Transaction failed without error message.";
constexpr const char* kNotAllowed = "Payment not allowed.";
constexpr const char* kNotAvailable = "Product not available in provider.";

// Reads one receipt under the member names that InAppPurchaseRequest::ToJsonString writes, plus a
// few that only answers carry.
TransactionInfo ReadReceipt(const Json& node) {
    TransactionInfo t;
    t.TxnType = node["type"].Text();
    t.TxnId = node["order_id"].Text();
    t.TxnProductId = node["product_id"].Text();
    t.TxnDate = node["purchase_time"].Text();
    t.TxnReceipt = node["token"].Text();
    t.OptTxnReceipt = node["optTxnReceipt"].Text();
    t.TxnProductName = node["product_name"].Text();
    t.TxtStatus = node["purchase_state"].Text();
    t.TxtSignature = node["signature"].Text();
    t.LogData = node["logData"].Text();
    // The currency record is made only when a code is there, so CurrencyInfo can be null; the
    // symbol is not filled here.
    if (node.Has("currencyCode")) {
        t.CurrencyInfo = std::make_shared<Currency>();
        t.CurrencyInfo->CurrencyCode = node["currencyCode"].Text();
    }
    if (node.Has("user_id")) t.TxnUserAccount = node["user_id"].Text();
    if (node.Has("ref_id")) t.TxnRefId = node["ref_id"].Text();
    if (node.Has("payload"))
        if (auto bytes = Base64Decode(node["payload"].Text())) {
            // The payload is Base64 over a small JSON object. One that does not decode, or does
            // not hold an object with members, leaves the ids read above in place.
            Json payload = Json::Parse(*bytes);
            if (payload.IsObject() && payload.HasMembers()) {
                // Read after the plain members, so the payload's ids win: with "ref_id" "A"
                // outside and "B" inside, TxnRefId ends as "B".
                if (payload.Has("ref_id")) t.TxnRefId = payload["ref_id"].Text();
                if (payload.Has("user_id")) t.TxnUserAccount = payload["user_id"].Text();
            }
        }
    // Keeps the whole receipt as text, including members that have no field here.
    t.TxnData = node.Dump();
    return t;
}

} // namespace

// The match is exact, so "Sandbox" gives 0, as does an unset type or another name.
int IAPPluginConfig::EnvironmentTypeCode() const {
    if (EnvironmentType == "sandbox") return 1;
    if (EnvironmentType == "mock") return 2;
    return 0;
}

std::string IAPPluginConfig::ToJsonString() const {
    Json json = Json::MakeObject();
    SetIf(json, "secret_key", SecretKey);
    // The name and its code are written together or not at all: "mock" gives "env_type" "mock" and
    // "env_type_code" "2", both texts.
    if (EnvironmentType)
        json.SetText("env_type", *EnvironmentType).SetText("env_type_code", std::to_string(EnvironmentTypeCode()));
    SetIf(json, "merchant_privacy_policy_url", MerchantPrivacyPolicyURL);
    SetIf(json, "merchant_user_agreement_url", MerchantUserAgreementURL);
    json.SetText("is_debug", Flag(IsDebugEnabled))
        .SetText("remember_user", Flag(RememberUser))
        .SetText("business_card", Flag(BusinessCard));
    // These three are left out when empty, whereas an empty "secret_key" above is still written.
    SetIf(json, "merchant_id", MerchantId, false);
    SetIf(json, "public_key", PublicKey, false);
    SetIf(json, "private_key", PrivateKey, false);
    return json.Dump();
}

std::string InAppPurchaseRequest::ToJsonString() const {
    Json json = Json::MakeObject();
    SetIf(json, "ZentToken", UserZentToken, false);
    SetIf(json, "ref_id", TransactionReferenceId, false);
    std::optional<std::string> payload;
    // Both ids are needed. With only one of them the payload stays unset and SetIf leaves it out
    // of every item below.
    if (TransactionReferenceId && UserAccountId)
        payload = Base64Encode(
            Json::MakeObject().SetText("ref_id", *TransactionReferenceId).SetText("user_id", *UserAccountId).Dump());
    json.SetText("business_card", Flag(IsBusinessCardEnabled));
    SetIf(json, "txn_token", TransactionToken, false);
    // Without products the member is missing altogether instead of being an empty list; the
    // receipts below follow the same rule.
    if (!Products.empty()) {
        Json list = Json::MakeArray();
        // The entries are pointers used without a check, so the list must not hold a null one.
        for (const auto& p : Products) {
            Json item = Json::MakeObject();
            SetIf(item, "product_id", p->productId);
            SetIf(item, "title", p->title);
            SetIf(item, "price", p->price);
            SetIf(item, "description", p->description);
            SetIf(item, "type", p->type);
            // Each item gets the same payload, so a single receipt coming back is enough to
            // recover both ids.
            SetIf(item, "payload", payload);
            list.Push(item);
        }
        json.Set("products", list);
    }
    if (!Receipts.empty()) {
        Json list = Json::MakeArray();
        for (const auto& r : Receipts) {
            Json item = Json::MakeObject();
            SetIf(item, "type", r.TxnType);
            SetIf(item, "order_id", r.TxnId);
            SetIf(item, "product_name", r.TxnProductName);
            SetIf(item, "product_id", r.TxnProductId);
            SetIf(item, "purchase_time", r.TxnDate);
            SetIf(item, "purchase_state", r.TxtStatus);
            SetIf(item, "token", r.TxnReceipt);
            SetIf(item, "signature", r.TxtSignature);
            SetIf(item, "payload", payload);
            list.Push(item);
        }
        json.Set("receipts", list);
    }
    return json.Dump();
}

// Text that is empty or not an object with members gives a response with its default values, so
// the caller gets no separate sign of failure.
InAppPurchaseResponse InAppPurchaseResponse::Parse(std::string_view text) {
    InAppPurchaseResponse r;
    Json node = text.empty() ? Json() : Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return r;
    r.ResponseType = static_cast<int>(node["response_type"].Int());
    r.StatusCode = static_cast<int>(node["status_code"].Int());
    r.Message = node["message"].OptionalText();
    if (node.Has("products")) {
        for (const Json& v : node["products"]["valid"].Elements()) {
            auto p = std::make_shared<ProductInfo>();
            p->productId = v["product_id"].OptionalText();
            p->title = v["title"].OptionalText();
            p->price = v["price"].OptionalText();
            p->description = v["description"].OptionalText();
            p->CurrencySymbol = v["currency_symbol"].OptionalText();
            p->CurrencyCode = v["currency_code"].OptionalText();
            r.ValidProducts.push_back(p);
        }
        for (const Json& id : node["products"]["invalid"].Elements())
            if (!id.Text().empty()) r.InValidProducts.push_back(id.Text());
        // Added in the order sent, which matters because the payment handler changes only the
        // first receipt.
        for (const Json& receipt : node["products"]["receipts"].Elements())
            r.Receipts.push_back(ReadReceipt(receipt));
    }
    // A "txn" answer becomes one more receipt behind those from "products", so it is the first
    // only when there were none.
    if (node.Has("txn")) {
        TransactionInfo t;
        t.TxnDate = node["txn"]["txn_date"].Text();
        // The transaction id goes into TxnReceipt here, not into TxnId as "order_id" does in
        // ReadReceipt.
        t.TxnReceipt = node["txn"]["txn_id"].Text();
        t.TxnData = node["txn"]["txn_data"].Text();
        r.Receipts.push_back(std::move(t));
    }
    if (node.Has("error") && node.Has("message")) r.Message = node["error"]["message"].OptionalText();
    return r;
}

// In the result, StatusCode carries the response type and ServiceStatusCode the gateway's code.
// The player's texts come from the text table unless a case lets the gateway's message through,
// while the service's fallbacks are fixed English. For a purchase with code 803 and no messages,
// the player gets the text for "ERROR_TXN_FAIL" and the service gets kNoError; with "Card
// declined" passed for both, both read that.
IAPPluginError IAPPluginError::GetErrorResponse(int responseType, int code, const std::optional<std::string>& service,
                                                const std::optional<std::string>& player, const std::string& rawData) {
    IAPPluginError e{.StatusCode = responseType, .ServiceStatusCode = code, .RawData = rawData};
    auto set = [&e](std::string forPlayer, std::string forService) {
        e.ErrorMessage = std::move(forPlayer);
        e.ServiceErrorMessage = std::move(forService);
    };
    // The type is chosen before the code because one code has different texts under different
    // types: 802 is about a missing account at init but about missing transaction details in a
    // purchase.
    switch (responseType) {
    case kIAPInit:
        if (code == 802)
            set(L("BUYCHIPS_NO_GOOGLE_ACCOUNT_FOUND"), "Unable to initiate provider.");
        else
            set(L("ERROR_PURCHASE_REQUEST_FAIL"), GivenSpaces(service, kNoError));
        break;
    case kIAPProductCheck:
        switch (code) {
        case 801:
            set(Given(player, L("ERROR_PURCHASE_REQUEST_FAIL")), Given(service, kNotAllowed));
            break;
        // A cancellation has a fixed text for the player, so a message from the gateway is not
        // used here.
        case 805:
            set(L("ERROR_PURCHASE_CANCELED"), kNotAvailable);
            break;
        case 810:
            set(L("ERROR_PURCHASE_REQUEST_FAIL"), GivenSpaces(service, "Unable to validate packages from provider."));
            break;
        // The player may see the gateway's message, but the service text is fixed.
        case 812:
            set(Given(player, L("ERROR_PACKAGES_NOT_AVAILABLE")), kNotAvailable);
            break;
        default:
            set(L("ERROR_PURCHASE_REQUEST_FAIL"), GivenSpaces(service, kNoError));
        }
        break;
    case kIAPPurchase:
        switch (code) {
        case 801:
            set(Given(player, L("ERROR_PAYMENT_NOT_ALLOWED")), Given(service, kNotAllowed));
            break;
        case 802:
            set(Given(player, L("ERROR_TXN_FAIL")), Given(service, "Transaction detail not found."));
            break;
        case 803:
            set(Given(player, L("ERROR_TXN_FAIL")), Given(service, kNoError));
            break;
        // The player's text is fixed as in the product check, but here the service keeps the
        // gateway's message if there is one.
        case 805:
            set(L("ERROR_PURCHASE_CANCELED"), Given(service, "Payment canceled."));
            break;
        case 806:
            set(Given(player, L("ERROR_INVALID_PAYMENT")),
                Given(service, "Transaction failed, dut to invalid payment."));
            break;
        case 807:
            set(Given(player, L("ERROR_APPLE_PAYMENT_NOT_ALLOWED")), Given(service, kNotAllowed));
            break;
        case 808:
            set(Given(player, L("ERROR_TXN_FAIL")), Given(service, kNotAvailable));
            break;
        // PluginCallbackListener raises this code itself when a completed purchase arrives without
        // receipts, and it passes no messages, so both texts are fixed.
        case 812:
            set(L("ERROR_PURCHASE_REQUEST_FAIL"), "Receipts not available on transaction complete.");
            break;
        // For an unlisted code the gateway's message reaches only the service text; the player
        // gets the general failure text.
        default:
            set(L("ERROR_TXN_FAIL"), Given(service, kNoError));
        }
        break;
    // The code is not looked at, so every consume error has the same service text.
    case kIAPConsume:
        set("", "Unable to Consume the purchased product.");
        break;
    // An unlisted response type also drops the gateway's message and reports kNoError to the
    // service.
    default:
        set("", kNoError);
    }
    return e;
}

} // namespace hv
