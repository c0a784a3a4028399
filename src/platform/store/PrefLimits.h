#pragma once
// What each saved key may hold, so that a value a damaged or hand-edited store brings in (an
// integer at its limit, NaN, an infinity, a 1 MB string, the wrong type) never reaches the game.
// The store checks every opened store against its limits before anything reads it: a value that
// does not fit is reported once and replaced by a sound one, which the next commit writes back.
// Keys without a limit are kept as they are.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"

namespace tsim {

struct PrefLimit {
    enum class Type { Int, Float, String };

    std::string key;
    Type type = Type::Int;
    double lo = 0, hi = 0;        // numbers: the sound range, both ends included
    size_t maxLength = 64;        // strings: the longest sound text, in bytes
    std::optional<PrefValue> fallback;  // for a value that is no number or text of its kind; none: the absent value

    static PrefLimit integer(std::string key, int lo, int hi) { return {std::move(key), Type::Int, double(lo), double(hi), 0, std::nullopt}; }
    static PrefLimit real(std::string key, float lo, float hi) { return {std::move(key), Type::Float, lo, hi, 0, std::nullopt}; }
    static PrefLimit text(std::string key, size_t maxLength) { return {std::move(key), Type::String, 0, 0, maxLength, std::nullopt}; }
    PrefLimit orElse(PrefValue value) && {
        fallback = std::move(value);
        return std::move(*this);
    }

    // The sound value nearest to `value`, or none when `value` is sound already: a number of the
    // other kind is converted, an out-of-range number is clamped, NaN, a text in a number's place
    // or a number in a text's place becomes the fallback (or the absent value: 0 kept in range,
    // or ""), and an overlong text or one holding a NUL becomes "".
    std::optional<PrefValue> repair(const PrefValue& value) const;
};

// "TOTAL_XP" held 2147483647: "2147483647"; a long text is shortened for messages.
std::string describeValue(const PrefValue& value);

}  // namespace tsim
