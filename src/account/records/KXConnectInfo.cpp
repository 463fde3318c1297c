/*
 * Copies the link prompt into a shared record, turning the description lines into strings but
 * leaving the actions as unchecked Json, so code that builds the buttons must allow for an entry
 * without a command.
 */
#include "account/records/KXConnectInfo.h"

namespace hv {

std::shared_ptr<KXConnectInfo> KXConnectInfo::Parse(const Json& value) {
    if (!value.HasMembers()) return nullptr;
    auto info = std::make_shared<KXConnectInfo>();
    info->Title = value["title"].Text();
    info->SubTitle = value["subTitle"].Text();
    info->OpenIdUrl = value["openIdUrl"].Text();
    for (const Json& line : value["desc"].Elements())
        info->Descriptions.push_back(line.Text());
    for (const Json& action : value["actions"].Elements())
        info->Actions.push_back(action);
    return info;
}

} // namespace hv
