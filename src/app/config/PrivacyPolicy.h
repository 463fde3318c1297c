#pragma once
// The privacy notice of the app-version and sign-in answers ("privacyPolicy"): a sentence, the words of it that
// link, and the page they open. Each is absent when the answer leaves it out.
#include <memory>
#include <optional>
#include <string>

namespace hv {

class Json;

struct PrivacyPolicy {
    std::optional<std::string> Text;
    std::optional<std::string> PolicyText;
    std::optional<std::string> PolicyUrl;

    /// Nothing for a block that is missing or not an object.
    static std::shared_ptr<PrivacyPolicy> Parse(const Json& node);
};

} // namespace hv
