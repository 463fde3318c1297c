#pragma once
// The text form of preferences and the secrets file: a header line, one "+ key TAB kind TAB value" line an entry with
// tabs, line breaks and backslashes escaped, and an end line with the count. Anything else, including a file cut
// short, does not decode, so a damaged file is told from an empty one.
#include <cstddef>
#include <filesystem>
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

    /// Far beyond what the client ever stores; a larger file is not ours and is not read.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    static std::string Encode(const Entries& entries);
    static std::optional<Entries> Decode(std::string_view text);
    /// The bytes of a stored file, opened without waiting: nothing, with the reason, when it is not a regular file
    /// (a pipe would hold the start for ever), is larger than kMaxFileBytes or cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem);
};

} // namespace hv
