#pragma once
// The user details of a profile answer. An answer that names no country leaves the terms to be accepted again.
#include <memory>
#include <string>

namespace hv {

class UserDetails {
public:
    std::string ID, UserName, DisplayName, DOB, Country, Name, Sex;
    bool ForceMigration = false;

    /// Nothing for empty text.
    static std::shared_ptr<UserDetails> Parse(const std::string& text);
};

} // namespace hv
