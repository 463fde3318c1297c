#pragma once
// Writes RGBA8 pixels (straight alpha, rows top to bottom) to a PNG file; false when it cannot be written.
#include <cstdint>
#include <string>
#include <vector>

namespace hv {

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h);

} // namespace hv
