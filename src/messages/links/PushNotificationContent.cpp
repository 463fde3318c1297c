/*
 * Reads a payload's JSON into plain fields and describes it for the log. Parse starts from an
 * empty payload, so text that is not an object with members still gives a result holding the title
 * and message arguments.
 */
#include "messages/links/PushNotificationContent.h"

namespace hv {

PushNotificationContent PushNotificationContent::Parse(const std::string& extra, const std::string& title,
                                                       const std::string& message) {
    PushNotificationContent payload;
    const Json node = Json::Parse(extra);
    if (node.IsObject() && node.HasMembers()) {
        payload.id = node["id"].Text();
        payload.code = node["code"].Text();
        payload.pnToken = node["pntoken"].Text();
        payload.msg = node["msg"].Text();
        payload.title = node["title"].Text();
        payload.surl = node["surl"].Text();
        payload.iconImg = node["icoImg"].Text();
        payload.content = node["content"];
    }
    // Applied after the JSON, so that the arguments win over its texts.
    if (!title.empty()) payload.title = title;
    if (!message.empty()) payload.msg = message;
    return payload;
}

std::string PushNotificationContent::ToString() const {
    return "Title: " + title + "\nMessage: " + msg + "\nShort URL: " + (surl.empty() ? "" : "(given)");
}

} // namespace hv
