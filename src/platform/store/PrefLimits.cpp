/*
 * Decides whether a saved value fits its limit and, if not, what takes its place. repair() judges
 * a text by length and content; a number is widened to double, clamped, then converted to the
 * limit's own kind. An empty result means the value may stay.
 */
#include "platform/store/PrefLimits.h"

#include <algorithm>
#include <cmath>

#include "platform/text/NumberFormat.h"

namespace tsim {
namespace {

double clampTo(double v, const PrefLimit& limit) { return std::clamp(v, limit.lo, limit.hi); }

// The fallback, or the absent value (0) kept inside the range.
PrefValue absent(const PrefLimit& limit) {
    if (limit.fallback) return *limit.fallback;
    switch (limit.type) {
        // With a range of 5 to 10 the absent value 0 becomes 5.
        case PrefLimit::Type::Int: return static_cast<int32_t>(clampTo(0, limit));
        case PrefLimit::Type::Float: return static_cast<float>(clampTo(0, limit));
        case PrefLimit::Type::String: break;
    }
    return std::string();
}

// A number as a double, or none for a text or NaN.
std::optional<double> numberOf(const PrefValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) {
        // NaN compares false with both ends, so a clamp would let it through to the integer cast.
        if (std::isnan(*f)) return std::nullopt;
        return *f;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PrefValue> PrefLimit::repair(const PrefValue& value) const {
    if (type == Type::String) {
        const std::string* s = std::get_if<std::string>(&value);
        if (!s) return absent(*this);
        if (s->size() > maxLength || s->find('\0') != std::string::npos) return std::string();
        return std::nullopt;
    }
    const std::optional<double> number = numberOf(value);
    if (!number) return absent(*this);
    const double sound = clampTo(*number, *this);
    if (type == Type::Int) {
        // In a range of 0 to 10, 7.9 becomes 7 and +infinity becomes 10; clamping first keeps the
        // cast defined.
        const int32_t whole = static_cast<int32_t>(std::trunc(sound));  // in range: lo and hi are ints
        // The held kind counts as well as the number: a float 7.0 under an integer key is still
        // replaced, by the integer 7.
        if (const int32_t* i = std::get_if<int32_t>(&value); i && *i == whole) return std::nullopt;
        return whole;
    }
    const float f = static_cast<float>(sound);
    if (const float* held = std::get_if<float>(&value); held && *held == f) return std::nullopt;
    return f;
}

std::string describeValue(const PrefValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) return "the integer " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return "the number NaN";
        if (std::isinf(*f)) return *f > 0 ? "the number +infinity" : "the number -infinity";
        return "the number " + NumberFormat::general(*f);
    }
    const std::string& s = std::get<std::string>(value);
    std::string shown;
    // Control bytes such as a line break would split the message, so each shows as a question
    // mark.
    for (const char c : s.substr(0, 40)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return "a text of " + std::to_string(s.size()) + " bytes \"" + shown + (s.size() > 40 ? "...\"" : "\"");
}

}  // namespace tsim
