#include "store/purchase/PaymentGatewayDetails.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<PaymentGatewayProperties> PaymentGatewayProperties::Parse(std::string_view jsonData) {
    if (jsonData.empty()) return nullptr;
    const Json node = Json::Parse(jsonData);
    if (!node.IsPresent()) return nullptr;
    auto properties = std::make_shared<PaymentGatewayProperties>();
    if (node.Has("provider")) properties->Provider = node["provider"].Text();
    if (node.Has("displayName")) properties->DisplayName = node["displayName"].Text();
    return properties;
}

std::optional<PaymentGatewayDetails> PaymentGatewayDetails::Parse(std::string_view jsonData) {
    if (jsonData.empty()) return std::nullopt;
    const Json node = Json::Parse(jsonData);
    if (!node.IsPresent()) return std::nullopt;
    PaymentGatewayDetails details;
    const Json list = node["providerList"];
    if (!list.IsArray() || list.Count() == 0) return details;
    details.ProviderList.emplace();
    for (const Json& element : list.Elements())
        if (auto entry = PaymentGatewayProperties::Parse(element.Dump())) details.ProviderList->push_back(entry);
    return details;
}

} // namespace hv
