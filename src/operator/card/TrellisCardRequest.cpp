/*
 * Builds the loyalty-card requests and returns them for the caller to send. Each public request
 * method prepares its body and goes through Post, which creates a POST request and adds the
 * session token key and that body.
 */
#include "operator/card/TrellisCardRequest.h"
#include "base/Json.h"
#include "net/AuthRequest.h"

#include <cmath>
#include <fmt/format.h>

namespace hv {

namespace {

std::shared_ptr<HTTPRequest> Post(URIList key, HTTPResponseDelegate callback, const Json& body) {
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, key, std::move(callback),
                                                               HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    request->AddData(body);
    return request;
}

Json CoinsBody(std::optional<double> coins) {
    Json body = Json::MakeObject();
    // Without an amount the body stays an empty object, which differs from sending a zero.
    if (coins) body.SetText("reqCoinsForConv", TrellisCardRequest::CoinsText(*coins));
    return body;
}

} // namespace

std::string TrellisCardRequest::CoinsText(double coins) {
    // Whole amounts go through an integer, so 2500.0 becomes "2500", while 12.5 takes the line
    // below and stays "12.5". The 1e15 bound keeps the cast within int64_t; infinity fails it and
    // NaN fails the comparison with floor, so neither is cast.
    if (coins == std::floor(coins) && std::fabs(coins) < 1e15) return std::to_string(static_cast<int64_t>(coins));
    return fmt::format("{}", coins);
}

std::shared_ptr<HTTPRequest> TrellisCardRequest::GetUserProfile(HTTPResponseDelegate responseCB) {
    return Post(URIList::USER_PROFILE, std::move(responseCB), Json::MakeObject());
}

std::shared_ptr<HTTPRequest> TrellisCardRequest::AttachTrellisCard(const std::optional<std::string>& kxToken,
                                                                   HTTPResponseDelegate responseCB) {
    Json body = Json::MakeObject();
    // A token that is given but empty still sets "idNumber"; just nullopt leaves the key out.
    if (kxToken) body.SetText("idNumber", *kxToken);
    return Post(URIList::ATTACH_TRELLIS_CARD, std::move(responseCB), body);
}

std::shared_ptr<HTTPRequest> TrellisCardRequest::ConvertLoyaltyCoins(HTTPResponseDelegate responseCB,
                                                                     std::optional<double> coins) {
    return Post(URIList::CONVERT_LOYALTY_TO_TRELLIS_DOLLARS, std::move(responseCB), CoinsBody(coins));
}

std::shared_ptr<HTTPRequest> TrellisCardRequest::ConvertLoyatyToChip(HTTPResponseDelegate responseCB,
                                                                     std::optional<double> coins) {
    return Post(URIList::CONVERT_LOYALTY_TO_CHIPS, std::move(responseCB), CoinsBody(coins));
}

} // namespace hv
