#pragma once
// The problem-gambling helpline ("gambling" in the app-version and sign-in answers and in the landing page's data):
// a title, the page the helpline button opens, the number as shown and the panel's lines.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class Json;

struct GamblingInfo {
    std::string Title;
    std::string Url;
    std::string Helpline;
    /// Present when the block has "msg"; empty when that is not an array.
    std::optional<std::vector<std::string>> Message;

    /// Nothing for a missing or null block; each field only from a key that is there.
    static std::shared_ptr<GamblingInfo> Parse(const Json& node);
};

} // namespace hv
