#pragma once
// The text form of preferences and the secrets file: a header line, one "+ key TAB kind TAB value" line an entry with
// tabs, line breaks and backslashes escaped, and an end line with the count. Anything else, including a file cut
// short, does not decode, so a damaged file is told from an empty one.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class KeyValueFile {
public:
    struct Entry {
        char kind = 's'; // a letter chosen by the owner of the file
        std::string value;
        bool operator==(const Entry&) const = default;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    static std::string Encode(const Entries& entries);
    static std::optional<Entries> Decode(std::string_view text);
};

} // namespace hv
