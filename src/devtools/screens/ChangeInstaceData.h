#pragma once
// The developer's instance file: named back-end instances, each a list of key and value pairs that fill the
// instance switcher's rows.
//
//   {"instance": [{"instanceName": "Local", "instanceValue": [{"Key": "auth", "Value": "http://..."}]}]}
//
// Contract:
//  - Names() lists every instance that has an "instanceName", in file order; names are not made unique.
//  - ParseInstance(text, name) merges every instance of exactly that name (case-sensitive), in file order; so for a
//    key repeated across them, Find() answers the first pair.
//  - Malformed text, or text without "instance", gives no names and no pairs.
#include "base/Json.h"
#include <optional>
#include <string>
#include <vector>

namespace hv::ChangeInstance {

struct AppUrlData {
    std::string UrlKey;   // "Key"
    std::string UrlValue; // "Value"
    /// Nothing for an absent node; a missing member stays empty.
    static std::optional<AppUrlData> Parse(const Json& node);
};

struct ChangeInstaceData {
    std::vector<std::string> InstanceName;
    std::vector<AppUrlData> IntanceValue;

    static std::vector<std::string> Names(const std::string& text);
    static ChangeInstaceData ParseInstance(const std::string& text, const std::string& name);
    /// The value of the first pair whose key is exactly `key`.
    std::optional<std::string> Find(const std::string& key) const;
};

} // namespace hv::ChangeInstance
