/*
 * Fills a record from a profile answer and, as a side effect, may raise the flag that asks for the
 * terms.
 */
#include "account/records/UserDetails.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"

namespace hv {

std::shared_ptr<UserDetails> UserDetails::Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    auto details = std::make_shared<UserDetails>();
    details->ID = node["id"].Text();
    details->UserName = node["userName"].Text();
    details->DisplayName = node["displayName"].Text();
    details->ForceMigration = node["forceMigration"].Bool();
    details->DOB = node["dob"].Text();
    details->Country = node["country"].Text();
    details->Name = node["name"].Text();
    // This only ever raises the flag: an answer with a country does not clear one set earlier.
    if (!node.Has("country")) UserProperty::IsTOSRequiered(true);
    return details;
}

} // namespace hv
