#pragma once
// The prize of a drawing: its picture, and the drawing's rules, privacy policy, terms and the licensor's policy,
// each opened in the in-app browser when the drawing names it.
#include "app/core/AssetParser.h"
#include "showgame/records/PolicyInfo.h"
#include <memory>
#include <string>

namespace hv {

class LazyLoader;

class BRIXPrizeInfoHandler final : public AssetParser {
public:
    static void Describe(Class<BRIXPrizeInfoHandler>& c);
    static void LaunchPrizeInfo(const std::string& prizeUrl, const std::shared_ptr<PolicyInfo>& policy);

    void SetAsset(Value target, const Args& data) override;
    void OnClickOfflinePrizeRules();
    void OnClcikPrivacyPolicyURL();
    void OnClickTermsURL();
    void OnClickQWLDPolicyURL();
    void OnClickClose() { DeInit(); }

    Ref<LazyLoader> _PrizeImage;

private:
    std::shared_ptr<PolicyInfo> mPolicyInfo;
};

} // namespace hv
