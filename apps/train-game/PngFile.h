#pragma once
// Pictures to files: RGBA rows from the top, as the renderer reads them back.
#include <cstdint>
#include <string>
#include <vector>

namespace tsim {

// False when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace tsim
