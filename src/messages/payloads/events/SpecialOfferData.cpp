/*
 * Builds an offer from its node. No maker is registered here, so the record is not available by
 * name through this code.
 */
#include "messages/payloads/events/SpecialOfferData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

std::shared_ptr<SpecialOfferData> SpecialOfferData::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto data = std::make_shared<SpecialOfferData>();
    data->currency = node["currency"];
    const Json packages = node["googDetails"]["packages"];
    if (packages.IsArray() && packages.Count() > 0) {
        std::vector<Json> parsed;
        // Empty or non-object packages are dropped: of three with one empty, two remain.
        for (const Json& package : packages.Elements())
            if (package.IsObject() && package.HasMembers()) parsed.push_back(package);
        // When none is left the list stays unset, so a list set here is never empty.
        if (!parsed.empty()) data->productPackage = std::move(parsed);
    }
    data->offer = TextIfPresent(node, "offerPercentage");
    return data;
}

} // namespace hv
