/*
 * Copies a file's bytes unchanged into a string, or gives nothing when the file will not open.
 */
#include "base/Files.h"
#include <fstream>
#include <sstream>

namespace hv {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace hv
