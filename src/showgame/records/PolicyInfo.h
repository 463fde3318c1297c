#pragma once
// The links shown beside a prize drawing: its rules, the privacy policy, the terms and the show licensor's privacy
// policy.
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct PolicyInfo : Record {
    static constexpr bool kNeedsMembers = true;
    std::string PrizeRulesUrl, PrivacyPolicyUrl, TermsUrl, QWLDpolicyUrl;
    static void Describe(JsonFields<PolicyInfo>& f) {
        f.Field("prizeRulesUrl", &PolicyInfo::PrizeRulesUrl).Field("privacyPolicyUrl", &PolicyInfo::PrivacyPolicyUrl);
        f.Field("termsUrl", &PolicyInfo::TermsUrl).Field("qwldpolicyUrl", &PolicyInfo::QWLDpolicyUrl);
    }
    /// Nothing for a missing node or one without members.
    static std::shared_ptr<PolicyInfo> Parse(const Json& node) { return ReadShared<PolicyInfo>(node); }
};

} // namespace hv
