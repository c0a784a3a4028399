#include "autopilot/ScenarioCondition.h"

#include "autopilot/ScenePath.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace tsim {

ScenarioType ScenarioCondition::Operand::type() const {
    switch (kind) {
        case Kind::Constant: return constant.type();
        // An operand of this kind must have its field pointer set; it is used unchecked here, in
        // read() and in written().
        case Kind::Field: return field->type;
        case Kind::SavedInt: return ScenarioType::Int;
        case Kind::SavedFloat: return ScenarioType::Float;
        case Kind::SavedString: return ScenarioType::Text;
        case Kind::Active: return ScenarioType::Bool;
        case Kind::Label: return ScenarioType::Text;
    }
    return ScenarioType::Bool;
}

ScenarioValue ScenarioCondition::Operand::read(const ScenarioContext& context) const {
    switch (kind) {
        case Kind::Constant: return constant;
        case Kind::Field: return field->read(context);
        case Kind::SavedInt: return ScenarioValue::ofInt(PrefStore::Named::GetInt(name));
        case Kind::SavedFloat: return ScenarioValue::ofFloat(PrefStore::Named::GetFloat(name));
        case Kind::SavedString: return ScenarioValue::ofText(PrefStore::Named::GetString(name));
        case Kind::Active: return ScenarioValue::ofBool(objectAtPath(name) != nullptr);
        case Kind::Label: {
            const SceneObject* o = objectAtPath(name);
            const Text* label = o ? o->GetComponent<Text>() : nullptr;
            return ScenarioValue::ofText(label ? label->text : "");
        }
    }
    return constant;
}

std::string ScenarioCondition::Operand::written() const {
    switch (kind) {
        case Kind::Constant: return constant.shown();
        case Kind::Field: return field->name;
        case Kind::SavedInt: return "int " + name;
        case Kind::SavedFloat: return "float " + name;
        case Kind::SavedString: return "string " + name;
        case Kind::Active: return "active " + name;
        case Kind::Label: return "text " + name;
    }
    return "";
}

ScenarioCondition::ScenarioCondition(Operand alone) : left_(std::move(alone)) {}

ScenarioCondition::ScenarioCondition(Operand left, ScenarioCompare op, Operand right)
    : left_(std::move(left)), op_(op), right_(std::move(right)) {}

bool ScenarioCondition::holds(const ScenarioContext& context) const {
    const ScenarioValue left = left_.read(context);
    // Without an operator the value must be a true Bool; a number or text standing alone never
    // holds, whatever its value.
    if (!op_) return left.type() == ScenarioType::Bool && left.flag();
    return ScenarioValue::holds(left, *op_, right_.read(context));
}

std::string ScenarioCondition::observed(const ScenarioContext& context) const {
    std::string out;
    for (const Operand* o : {&left_, &right_}) {
        // Constants are skipped because the script already states them, and the right side is
        // skipped when there is no operator. For a test of speed against 50 the result is "speed
        // is 42"; with two constants it is empty.
        if (o->kind == Operand::Kind::Constant || (o == &right_ && !op_)) continue;
        if (!out.empty()) out += ", ";
        out += o->written() + " is " + o->read(context).shown();
    }
    return out;
}

}  // namespace tsim
