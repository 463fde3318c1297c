/*
 * Reads a credential record from JSON text.
 */
#include "account/authrequest/Credential.h"
#include "base/Json.h"

namespace hv::Zent::Auth::Request {

std::shared_ptr<Credential> Credential::JSONToCredential(std::string_view text) {
    if (text.empty()) return nullptr;
    auto credential = std::make_shared<Credential>();
    Json node = Json::Parse(text);
    if (!node.IsObject()) return credential;
    // Each key is paired with a pointer to its member, so one loop fills them all; an absent key
    // leaves its member empty.
    for (auto [key, field] :
         {std::pair{"type", &Credential::type}, {"value", &Credential::value}, {"newpwd", &Credential::newpwd}})
        if (node.Has(key)) (*credential).*field = node[key].Text();
    return credential;
}

} // namespace hv::Zent::Auth::Request
