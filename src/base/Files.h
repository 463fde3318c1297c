#pragma once
// Whole-file reads for the small files this program keeps: preferences, secrets, pages, stored state.
#include <filesystem>
#include <optional>
#include <string>

namespace hv {

/// The bytes of the file as they stand; nothing when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace hv
