/*
 * Copies four texts out of the offer's JSON. A single entry is enough for a record, so a non-null
 * result does not prove that the caption or consent text came.
 */
#include "account/records/FBConnectInfo.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<FBConnectInfo> FBConnectInfo::Parse(const std::string& json) {
    Json node = Json::Parse(json);
    if (!node.HasMembers()) return nullptr;
    auto info = std::make_shared<FBConnectInfo>();
    info->Title = node["title"].Text();
    info->Message = node["msg"].Text();
    info->BtnTxt = node["btnText"].Text();
    info->FbAgreeMsg = node["agreeMsg"].Text();
    return info;
}

} // namespace hv
