/*
 * Resolves the chosen link through a member pointer, so one function serves every link of a
 * policy.
 */
#include "showgame/drawing/PolicyPage.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "media/web/WebViewController.h"

namespace hv {

void OpenPolicyPage(Ref<Object> parent, const std::shared_ptr<PolicyInfo>& policy, const char* titleKey,
                    const std::string PolicyInfo::* link) {
    // The null test must come first, as the second half reads through the pointer.
    if (!policy || ((*policy).*link).empty()) return;
    WebViewController::Init(parent, Text(titleKey), (*policy).*link, WebViewType::WebView, false, false);
}

} // namespace hv
