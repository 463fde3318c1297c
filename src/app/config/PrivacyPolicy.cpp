/*
 * Copies the privacy notice out of a JSON object; an object without these members still gives a
 * policy, not null.
 */
#include "app/config/PrivacyPolicy.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<PrivacyPolicy> PrivacyPolicy::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto policy = std::make_shared<PrivacyPolicy>();
    policy->Text = node["text"].OptionalText();
    policy->PolicyText = node["policyText"].OptionalText();
    policy->PolicyUrl = node["policyUrl"].OptionalText();
    return policy;
}

} // namespace hv
