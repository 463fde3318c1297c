#pragma once
// The card-payment gateway on desktop: a stand-in that takes no money. It accepts only its own test card numbers
// (kApprovedCard pays, kDeclinedCard is declined, kFailingCard fails as the gateway's own error) and makes up a
// receipt for a payment it approved.
//
//   "Instance" []                                  {"available": "true"}
//   "InitGateway" [objectName, method, config]     answers later {"response_type": "1", "status_code": "200"}
//   "RequestPayment" [request]                     keeps the payment asked for (one product); the sheet then
//                                                  submits a card or cancels
//   "SubmitCard" [number]                          {"accepted": "true"} and later the payment's answer, or
//                                                  {"accepted": "false"} for a number that is no test card
//   "CancelPayment" []                             answers later {"response_type": "3", "status_code": "805"}
//   "DeInitGateway" []                             forgets the listener and any payment asked for
//
// A payment's answer is {"response_type": "3", "status_code": "200", "txn": {"txn_id", "txn_data", "txn_date"}}, or
// a failure code with a "message". Answers go to the listener named by InitGateway, never inside the call.
#include "platform/plugins/DesktopPlugin.h"

namespace hv {

class PaymentGatewayPlugin final : public DesktopPlugin {
public:
    static constexpr const char* kClassName = "PaymentGateway";
    static constexpr const char* kApprovedCard = "1111222233334444";
    static constexpr const char* kDeclinedCard = "1111222233330000";
    static constexpr const char* kFailingCard = "1111222233339999";

    explicit PaymentGatewayPlugin(BridgeQueue& queue);

private:
    Json Init(const Json& args);
    Json Submit(const Json& args);
    void Answer(int responseType, int status, std::string_view message, Json txn = {});

    Target mTarget;
    Json mPayment; // the request being paid, absent when none
};

} // namespace hv
