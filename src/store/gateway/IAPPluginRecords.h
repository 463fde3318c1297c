#pragma once
// What the purchase engine and the card-payment gateway say to each other: the configuration sent once, the
// request of one payment, the gateway's answers, and its failures as texts for the player and for the app server.
#include "base/Json.h"
#include "store/receipts/TransactionInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct ProductInfo;

/// Response types of the gateway's answers and failures.
enum IAPResponseType { kIAPInit = 1, kIAPProductCheck = 2, kIAPPurchase = 3, kIAPConsume = 4 };

struct IAPPluginConfig {
    std::string PaymentProvider;
    std::optional<std::string> SecretKey, EnvironmentType, MerchantPrivacyPolicyURL, MerchantUserAgreementURL;
    bool IsDebugEnabled = false, RememberUser = true, BusinessCard = false;
    // The merchant's credentials are settings of the edition, empty unless set; they travel only inside the JSON
    // and are never written to the log.
    std::string MerchantId, PublicKey, PrivateKey;

    /// 1 for "sandbox", 2 for "mock", else 0.
    int EnvironmentTypeCode() const;
    std::string ToJsonString() const;
};

struct InAppPurchaseRequest {
    std::optional<std::string> TransactionReferenceId, UserAccountId, TransactionToken, PaymentURL, UserZentToken;
    std::vector<std::shared_ptr<ProductInfo>> Products;
    std::vector<TransactionInfo> Receipts;
    bool IsBusinessCardEnabled = false;

    std::string ToJsonString() const;
};

struct InAppPurchaseResponse {
    int ResponseType = 0, StatusCode = 0;
    std::optional<std::string> Message;
    std::vector<std::shared_ptr<ProductInfo>> ValidProducts;
    std::vector<std::string> InValidProducts;
    std::vector<TransactionInfo> Receipts;

    /// An empty record for text that is no JSON object with members.
    static InAppPurchaseResponse Parse(std::string_view text);
};

struct IAPPluginError {
    int StatusCode = 0;              // the response type of the answer that failed
    int ServiceStatusCode = 0;       // the gateway's code
    std::string ErrorMessage;        // for the player
    std::string ServiceErrorMessage; // for the app server and the log
    std::string RawData, Receipt;

    /// The texts of a failure by the gateway's table: a given text where the code allows one, else the code's own.
    static IAPPluginError GetErrorResponse(int responseType, int serviceErrorCode,
                                           const std::optional<std::string>& serviceErrorMessage,
                                           const std::optional<std::string>& errorMessage,
                                           const std::string& rawData = {});
};

/// Where the gateway's results go; the purchase engine implements it.
class IIAPPluginCallback {
public:
    virtual ~IIAPPluginCallback() = default;
    virtual void IAPPluginInitListener(const InAppPurchaseResponse& response) = 0;
    virtual void IAPPluginPurchaseListener(const InAppPurchaseResponse& response) = 0;
    virtual void IAPPluginErrorListener(const IAPPluginError& error) = 0;
};

} // namespace hv
