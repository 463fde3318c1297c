#pragma once
// Standard Base64 (the "+/" alphabet, "=" padding).
//
// Decode skips white space and accepts a missing padding; any other character, a "=" before the end, or a
// length that cannot be Base64 gives nothing.
#include <optional>
#include <string>
#include <string_view>

namespace hv {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace hv
