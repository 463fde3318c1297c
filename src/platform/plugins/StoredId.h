#pragma once
// A random identifier kept in a file of the data folder, so that it stays the same across runs: 32 hex digits.
// A missing or unreadable file gets a new one; if it cannot be written, the id lasts for this run only.
#include <filesystem>
#include <string>

namespace hv {

class StoredId {
public:
    static constexpr size_t kDigits = 32;
    static std::string LoadOrCreate(const std::filesystem::path& file);
    static std::string Random();
    static bool IsValid(std::string_view id);
};

} // namespace hv
