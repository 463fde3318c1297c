/*
 * Writes the body of a promotion-code check and reads the service's answer to it.
 */
#include "account/authrequest/Cidverification.h"
#include "base/Json.h"

namespace hv::Zent::Auth::Request {

std::string CidverificationRequest::ToJSON() const {
    Json body = Json::MakeObject();
    if (cid) body.SetText("cid", *cid);
    return body.Dump();
}

std::shared_ptr<CidverificationResponse> CidverificationResponse::JSONToCidVerification(std::string_view text) {
    if (text.empty()) return nullptr;
    auto response = std::make_shared<CidverificationResponse>();
    Json node = Json::Parse(text);
    // Text that is not an object still gives a record, with `md` false, `dob` 0 and empty texts.
    // Null therefore means empty input only, not a malformed answer.
    if (!node.IsObject()) return response;
    if (node.Has("md")) response->md = node["md"].Bool();
    if (node.Has("dob")) response->dob = static_cast<int>(node["dob"].Int());
    if (node.Has("dobd")) response->dobd = node["dobd"].Text();
    if (node.Has("ctxt")) response->ctxt = node["ctxt"].Text();
    return response;
}

} // namespace hv::Zent::Auth::Request
