#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tsim {
namespace {

// Text of a value that is already a whole number, at any magnitude.
std::string wholeText(double rounded) {
    if (rounded == 0) return "0";  // also minus zero
    // Whole values that fit a long long are that integer's digits; the HUD formats a few every
    // frame, and printf's float path is slow.
    if (std::fabs(rounded) < 9.0e18) return std::to_string(static_cast<long long>(rounded));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    return buf;
}

// std::round rounds halves away from zero, the rule of the "0" and "00" formats.
double roundHalfAway(double value) { return std::round(value); }

// The fewest significant digits that read back as the same float, as d.ddde±x. (The web
// toolchain's library has no floating-point to_chars, so this searches the precisions.)
std::string shortestScientific(float value) {
    char buf[64];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
}

std::string padded(std::string digits, size_t width) {
    const bool negative = !digits.empty() && digits[0] == '-';
    std::string body = negative ? digits.substr(1) : digits;
    if (body.size() < width) body.insert(0, width - body.size(), '0');
    return negative ? "-" + body : body;
}

}  // namespace

std::string NumberFormat::general(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // Shortest round-trip digits in the form d.ddde±x, then laid out by the decimal exponent.
    std::string text = shortestScientific(value);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point

    std::string out;
    if (exponent >= 9 || exponent < -4) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out = digits + std::string(intDigits - digits.size(), '0');
        } else {
            out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return negative ? "-" + out : out;
}

std::string NumberFormat::whole(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return wholeText(roundHalfAway(value));
}

std::string NumberFormat::twoDigits(double value) {
    if (!std::isfinite(value)) return whole(value);
    return padded(wholeText(roundHalfAway(value)), 2);
}

std::string NumberFormat::integer(long long value) { return std::to_string(value); }

std::string NumberFormat::counted(long long count, const std::string& noun) {
    return integer(count) + " " + noun + (count == 1 ? "" : "s");
}

namespace {
std::string clockText(long long totalSeconds) {
    if (totalSeconds < 0) totalSeconds = 0;
    return padded(std::to_string(totalSeconds / 60), 2) + ":" + padded(std::to_string(totalSeconds % 60), 2);
}
}  // namespace

std::string NumberFormat::minutesSeconds(int totalSeconds) { return clockText(totalSeconds); }

std::string NumberFormat::countdownMinutesSeconds(float seconds) {
    if (!(seconds > 0)) return clockText(0);  // NaN too
    // Far beyond any countdown, but keeps the conversion defined.
    const double capped = std::min(static_cast<double>(seconds), 1e18);
    return clockText(static_cast<long long>(roundHalfAway(capped)));
}

}  // namespace tsim
