#pragma once
// One saved value: a key holds exactly one of a 32-bit integer, a 32-bit float or a string.
#include <cstdint>
#include <string>
#include <variant>

namespace tsim {

using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

}  // namespace tsim
