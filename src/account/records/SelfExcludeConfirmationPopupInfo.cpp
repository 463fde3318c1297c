/*
 * Reads the consent texts and picks the form in which they came, the content object or the plain
 * message lines.
 */
#include "account/records/SelfExcludeConfirmationPopupInfo.h"

namespace hv {

std::optional<SelfExcludeConformationData> SelfExcludeConformationData::Parse(const Json& node) {
    if (!node.IsPresent()) return std::nullopt;
    SelfExcludeConformationData data;
    // A "msg" key with no entries gives a present but empty list, which differs from a missing
    // key.
    if (node.Has("msg")) {
        data.MsgList.emplace();
        for (const Json& line : node["msg"].Elements())
            data.MsgList->push_back(line.Text());
    }
    if (node.Has("cmd")) data.Command = node["cmd"].Text();
    if (node.Has("btn")) data.Button = node["btn"].Text();
    if (node.Has("title")) data.Title = node["title"].Text();
    return data;
}

std::vector<std::string> SelfExcludeConfirmationPopupInfo::Agreements() const {
    // An object takes precedence even when it has no "msg": the result is then empty and
    // contentList is not consulted.
    if (content.IsObject()) {
        auto data = SelfExcludeConformationData::Parse(content);
        return data && data->MsgList ? *data->MsgList : std::vector<std::string>{};
    }
    return contentList;
}

} // namespace hv
