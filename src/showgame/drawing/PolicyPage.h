#pragma once
// Opens one of a drawing's links in the in-app browser over `parent`, titled by the text key; nothing when the
// drawing has no links or not that one.
#include "engine/Handle.h"
#include "showgame/records/PolicyInfo.h"
#include <memory>
#include <string>

namespace hv {

class Object;

void OpenPolicyPage(Ref<Object> parent, const std::shared_ptr<PolicyInfo>& policy, const char* titleKey,
                    const std::string PolicyInfo::* link);

} // namespace hv
