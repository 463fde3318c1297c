#include "platform/plugins/PaymentGatewayPlugin.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fmt/format.h>
#include <random>

namespace hv {

namespace {

constexpr int kInitialise = 1;
constexpr int kPurchase = 3;
constexpr int kOk = 200;
constexpr int kFailed = 803;
constexpr int kCanceled = 805;
constexpr int kInvalidPayment = 806;

std::string Digits(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return digits;
}

std::string NewReceipt() {
    static std::mt19937_64 random{std::random_device{}()};
    return fmt::format("rcpt-{:016x}", random());
}

} // namespace

PaymentGatewayPlugin::PaymentGatewayPlugin(BridgeQueue& queue) : DesktopPlugin(kClassName, queue) {
    Method("Instance", [](const Json&) { return Json::MakeObject().SetText("available", "true"); });
    Method("InitGateway", [this](const Json& args) { return Init(args); });
    Method("RequestPayment", [this](const Json& args) {
        mPayment = Json::Parse(args[0].Text());
        if (!mPayment.IsObject()) mPayment = Json::MakeObject();
        return Json::MakeObject();
    });
    Method("SubmitCard", [this](const Json& args) { return Submit(args); });
    Method("CancelPayment", [this](const Json&) {
        if (mPayment.IsPresent()) Answer(kPurchase, kCanceled, "Payment canceled.");
        mPayment = {};
        return Json::MakeObject();
    });
    Method("DeInitGateway", [this](const Json&) {
        mTarget = {};
        mPayment = {};
        return Json::MakeObject();
    });
}

Json PaymentGatewayPlugin::Init(const Json& args) {
    Json target = Json::MakeObject().SetText("objectName", args[0].Text()).SetText("method", args[1].Text());
    mTarget = Target::From(target, "method", "PluginCallbackListener");
    Answer(kInitialise, kOk, "");
    return Json::MakeObject();
}

Json PaymentGatewayPlugin::Submit(const Json& args) {
    const std::string card = Digits(args[0].Text());
    const bool known = card == kApprovedCard || card == kDeclinedCard || card == kFailingCard;
    if (!known || !mPayment.IsPresent()) return Json::MakeObject().SetText("accepted", "false");
    if (card == kDeclinedCard) {
        Answer(kPurchase, kInvalidPayment, "The card was declined. Nothing was charged.");
    } else if (card == kFailingCard) {
        Answer(kPurchase, kFailed, "The payment service could not take the payment.");
    } else {
        Json product = mPayment["products"][0];
        Json data = Json::MakeObject();
        data.SetText("card", card.substr(card.size() - 4))
            .SetText("product_id", product["product_id"].Text())
            .SetText("amount", product["price"].Text())
            .SetText("test", "true");
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        Json txn = Json::MakeObject();
        txn.SetText("txn_id", NewReceipt())
            .SetText("txn_data", data.Dump())
            .SetText("txn_date", std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
        Answer(kPurchase, kOk, "", txn);
    }
    mPayment = {};
    return Json::MakeObject().SetText("accepted", "true");
}

void PaymentGatewayPlugin::Answer(int responseType, int status, std::string_view message, Json txn) {
    Json answer = Json::MakeObject();
    answer.SetText("response_type", std::to_string(responseType)).SetText("status_code", std::to_string(status));
    if (!message.empty()) answer.SetText("message", message);
    if (txn.IsPresent()) answer.Set("txn", txn);
    Send(mTarget, answer);
}

} // namespace hv
