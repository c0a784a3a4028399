/*
 * Builds tagged values, prints them and compares them. A factory sets the tag and the one member
 * that goes with it; later steps switch on the tag, so the members it does not use keep their
 * defaults and carry no meaning. A comparison first asks whether the two kinds can meet at all,
 * then reduces the pair to an order of -1, 0 or 1 and tests the operator against that.
 */
#include "autopilot/ScenarioValue.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/text/NumberFormat.h"

namespace tsim {

namespace {

// Beyond the float range there is no float to round to; the value stays as it is.
double atFloatPrecision(double v) { return std::abs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : v; }

}  // namespace

ScenarioValue ScenarioValue::ofBool(bool value) {
    ScenarioValue v;
    v.type_ = ScenarioType::Bool;
    v.flag_ = value;
    return v;
}

ScenarioValue ScenarioValue::ofInt(long long value) {
    ScenarioValue v;
    v.type_ = ScenarioType::Int;
    // Whole numbers share the double with fractional ones, so they are exact only up to 2^53 in
    // size: 9007199254740993 is kept as 9007199254740992.
    v.number_ = static_cast<double>(value);
    return v;
}

ScenarioValue ScenarioValue::ofFloat(double value) {
    ScenarioValue v;
    v.type_ = ScenarioType::Float;
    v.number_ = value;
    return v;
}

ScenarioValue ScenarioValue::ofText(std::string value) {
    ScenarioValue v;
    v.type_ = ScenarioType::Text;
    v.text_ = std::move(value);
    return v;
}

std::string ScenarioValue::shown() const {
    switch (type_) {
        case ScenarioType::Bool: return flag_ ? "true" : "false";
        case ScenarioType::Int: return NumberFormat::integer(static_cast<long long>(number_));
        case ScenarioType::Float: {
            // Narrowed first, so the text shows the same figure that holds() compares when a
            // fraction is involved. Larger magnitudes, infinity and NaN fail this test and go
            // through the stream, whose default six significant digits write 1e300 as 1e+300.
            if (std::abs(number_) <= std::numeric_limits<float>::max()) return NumberFormat::general(static_cast<float>(number_));
            std::ostringstream huge;
            huge << number_;
            return huge.str();
        }
        case ScenarioType::Text: return "\"" + text_ + "\"";
    }
    return "";
}

bool ScenarioValue::comparable(ScenarioType left, ScenarioCompare op, ScenarioType right) {
    const auto numeric = [](ScenarioType t) { return t == ScenarioType::Int || t == ScenarioType::Float; };
    if (numeric(left) && numeric(right)) return true;
    if (left != right) return false;
    return op == ScenarioCompare::Equal || op == ScenarioCompare::NotEqual;
}

bool ScenarioValue::holds(const ScenarioValue& left, ScenarioCompare op, const ScenarioValue& right) {
    // A mismatched pair fails under every operator, NotEqual included: 5 != "5" gives false here.
    if (!comparable(left.type_, op, right.type_)) return false;
    int order = 0;  // -1, 0, 1 as left is below, equal to or above right
    if (left.isNumber()) {
        // The game keeps its fractional figures in 32-bit floats: 16.1 in a script is the
        // float the game would hold for 16.1, not the double next to it.
        const bool asFloat = left.type_ == ScenarioType::Float || right.type_ == ScenarioType::Float;
        // Both sides narrow even when only one is fractional: a whole 16777217 equals a fractional
        // 16777216, while two whole numbers are compared unrounded and differ.
        const double a = asFloat ? atFloatPrecision(left.number_) : left.number_;
        const double b = asFloat ? atFloatPrecision(right.number_) : right.number_;
        order = a < b ? -1 : a > b ? 1 : 0;
    }
    else if (left.type_ == ScenarioType::Text) order = left.text_ == right.text_ ? 0 : 1;
    else order = left.flag_ == right.flag_ ? 0 : 1;
    // For texts and truth values an order of 1 means only "different", not "above"; comparable()
    // has already turned the ordering operators away for them.
    switch (op) {
        case ScenarioCompare::Equal: return order == 0;
        case ScenarioCompare::NotEqual: return order != 0;
        case ScenarioCompare::Less: return order < 0;
        case ScenarioCompare::LessOrEqual: return order <= 0;
        case ScenarioCompare::Greater: return order > 0;
        case ScenarioCompare::GreaterOrEqual: return order >= 0;
    }
    return false;
}

const char* ScenarioValue::operatorText(ScenarioCompare op) {
    switch (op) {
        case ScenarioCompare::Equal: return "==";
        case ScenarioCompare::NotEqual: return "!=";
        case ScenarioCompare::Less: return "<";
        case ScenarioCompare::LessOrEqual: return "<=";
        case ScenarioCompare::Greater: return ">";
        case ScenarioCompare::GreaterOrEqual: return ">=";
    }
    return "?";
}

const char* ScenarioValue::typeName(ScenarioType type) {
    switch (type) {
        case ScenarioType::Bool: return "a truth value";
        case ScenarioType::Int:
        case ScenarioType::Float: return "a number";
        case ScenarioType::Text: return "a text";
    }
    return "a value";
}

}  // namespace tsim
