#pragma once
// A value a scenario reads or writes down: a truth value, a whole number, a number with a
// fraction, or a text. Whole and fractional numbers compare with each other (at the game's
// float precision when either has a fraction); texts and truth values only with their own
// kind, and only for (in)equality.
#include <string>

namespace tsim {

enum class ScenarioType { Bool, Int, Float, Text };

enum class ScenarioCompare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

class ScenarioValue {
public:
    static ScenarioValue ofBool(bool value);
    static ScenarioValue ofInt(long long value);
    static ScenarioValue ofFloat(double value);
    static ScenarioValue ofText(std::string value);

    ScenarioType type() const { return type_; }
    bool isNumber() const { return type_ == ScenarioType::Int || type_ == ScenarioType::Float; }
    bool flag() const { return flag_; }
    double number() const { return number_; }
    const std::string& text() const { return text_; }

    // As a script would write it: true, 50, 15.5, "Station Missed".
    std::string shown() const;

    // Whether `left op right` holds. The kinds must be comparable (see comparable()).
    static bool holds(const ScenarioValue& left, ScenarioCompare op, const ScenarioValue& right);
    // Numbers with numbers under any operator; truth values and texts with their own kind
    // under == and != only.
    static bool comparable(ScenarioType left, ScenarioCompare op, ScenarioType right);

    static const char* operatorText(ScenarioCompare op);
    // "a truth value", "a number", "a text": for error messages.
    static const char* typeName(ScenarioType type);

private:
    ScenarioType type_ = ScenarioType::Bool;
    bool flag_ = false;
    double number_ = 0;
    std::string text_;
};

}  // namespace tsim
