#pragma once
// A scenario's test of the game: one operand that must be true, or two operands compared.
// An operand is a constant, a field of the game state (ScenarioFields), a saved key read as
// an int, float or string, whether an object of a name is active, or the text it shows.
#include <optional>
#include <string>

#include "autopilot/ScenarioFields.h"
#include "autopilot/ScenarioValue.h"

namespace tsim {

class ScenarioCondition {
public:
    struct Operand {
        enum class Kind { Constant, Field, SavedInt, SavedFloat, SavedString, Active, Label };
        Kind kind = Kind::Constant;
        ScenarioValue constant;
        const ScenarioField* field = nullptr;
        std::string name;  // the saved key or the object's name

        ScenarioType type() const;
        ScenarioValue read(const ScenarioContext& context) const;
        // As written in a script: speed, int TOTAL_XP, active FailurePopup, text SpeedLbl, 50.
        std::string written() const;
    };

    // A truth-valued operand alone: it must read true.
    explicit ScenarioCondition(Operand alone);
    ScenarioCondition(Operand left, ScenarioCompare op, Operand right);

    bool holds(const ScenarioContext& context) const;
    // What the game shows for the operands that are not constants: "speed is 42, speedLimit is 60".
    std::string observed(const ScenarioContext& context) const;

    const Operand& left() const { return left_; }
    const std::optional<ScenarioCompare>& op() const { return op_; }
    const Operand& right() const { return right_; }

private:
    Operand left_;
    std::optional<ScenarioCompare> op_;
    Operand right_;
};

}  // namespace tsim
