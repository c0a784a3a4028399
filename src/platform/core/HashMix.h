#pragma once
// A 32-bit integer hash with good avalanche: the same lattice point always gives the same noise,
// so generated ground and its grain repeat exactly from one start to the next.
#include <cstdint>

namespace tsim {

constexpr std::uint32_t hashMix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

}  // namespace tsim
