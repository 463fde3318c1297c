#pragma once
// One HTTP request as the routes see it. Routes that take a body see it parsed as a JSON object in `json`.
#include "base/Json.h"

#include <string>
#include <string_view>

namespace hv {

struct Request {
    std::string method; // "GET", "POST", ...
    std::string path;   // the target without its query
    std::string query;  // the raw text after '?', empty when none
    std::string body;
    std::string contentType;
    std::string cookie; // the Cookie header as sent
    Json json;          // the parsed body (routes that take one); absent otherwise
    std::string tail;   // for a prefix route ("/logs/*"): the part of the path after the prefix

    /// A query parameter, percent-decoded; "" when absent.
    std::string Query(std::string_view name) const;
};

} // namespace hv
