#pragma once
// Web addresses and call-backs as they may be logged: sign-in codes, tokens and other secrets travel in query
// values, fragments and page messages, so those never reach the log.
#include <string>
#include <string_view>

namespace hv::WebLogMask {

inline constexpr const char* kHidden = "***";

/// The address with every query value and any fragment replaced by kHidden: "https://a/b?code=***&state=***".
std::string Url(std::string_view url);
/// A call-back's JSON with its address masked and the page's data reduced to its "key".
std::string Callback(std::string_view text);

} // namespace hv::WebLogMask
