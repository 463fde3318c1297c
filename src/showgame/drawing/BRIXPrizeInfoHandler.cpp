/*
 * Opens the prize pop-up and fills it with a picture and the drawing's links. LaunchPrizeInfo
 * opens it through BRIXPopupConfig, finds this handler on it and calls SetAsset with the picture's
 * address first and the policy second. The policy is kept in mPolicyInfo, from which each link
 * button later selects its own link and hands it to OpenPolicyPage.
 */
#include "showgame/drawing/BRIXPrizeInfoHandler.h"
#include "engine/Object.h"
#include "media/images/LazyLoader.h"
#include "showgame/drawing/PolicyPage.h"
#include "showgame/lobby/BRIXPopupConfig.h"

namespace hv {

HV_COMPONENT(BRIXPrizeInfoHandler);

void BRIXPrizeInfoHandler::Describe(Class<BRIXPrizeInfoHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_PrizeImage", &BRIXPrizeInfoHandler::_PrizeImage);
    c.Method("OnClickOfflinePrizeRules", &BRIXPrizeInfoHandler::OnClickOfflinePrizeRules);
    c.Method("OnClcikPrivacyPolicyURL", &BRIXPrizeInfoHandler::OnClcikPrivacyPolicyURL);
    c.Method("OnClickTermsURL", &BRIXPrizeInfoHandler::OnClickTermsURL);
    c.Method("OnClickQWLDPolicyURL", &BRIXPrizeInfoHandler::OnClickQWLDPolicyURL);
    c.Method("OnClickClose", &BRIXPrizeInfoHandler::OnClickClose);
}

void BRIXPrizeInfoHandler::LaunchPrizeInfo(const std::string& prizeUrl, const std::shared_ptr<PolicyInfo>& policy) {
    // The member pointer selects which of the configured pop-ups to open. If none comes back, the
    // click has no effect.
    auto popup = BRIXPopupConfig::Open(&BRIXPopupConfig::_PrizeInfo);
    if (!popup) return;
    if (auto handler = popup->Get<BRIXPrizeInfoHandler>())
        handler->SetAsset(Value(), Args{Value(prizeUrl), Value(policy)});
}

void BRIXPrizeInfoHandler::SetAsset(Value, const Args& data) {
    // Arguments are read by position here, so callers must keep the order address, policy. A
    // missing, empty or differently typed address leaves the picture as it was.
    if (data.Size() > 0)
        if (auto url = data[0].Get<std::string>(); url && _PrizeImage && !url->empty())
            _PrizeImage->SetAsset(Value(Ref<Component>(this)), Args{Value(*url)});
    // An argument that yields no policy keeps the one received before.
    if (data.Size() > 1)
        if (auto policy = data[1].As<PolicyInfo>()) mPolicyInfo = policy;
}

void BRIXPrizeInfoHandler::OnClickOfflinePrizeRules() {
    OpenPolicyPage(Owner(), mPolicyInfo, "OFFICIAL_PRIZE_RULES", &PolicyInfo::PrizeRulesUrl);
}
void BRIXPrizeInfoHandler::OnClcikPrivacyPolicyURL() {
    OpenPolicyPage(Owner(), mPolicyInfo, "PRIVACY_POLICY_TITLE", &PolicyInfo::PrivacyPolicyUrl);
}
void BRIXPrizeInfoHandler::OnClickTermsURL() {
    OpenPolicyPage(Owner(), mPolicyInfo, "TERMS_OF_SERVICE_TITLE", &PolicyInfo::TermsUrl);
}
void BRIXPrizeInfoHandler::OnClickQWLDPolicyURL() {
    OpenPolicyPage(Owner(), mPolicyInfo, "QWLD_PRIVACY_POLICY", &PolicyInfo::QWLDpolicyUrl);
}

} // namespace hv
