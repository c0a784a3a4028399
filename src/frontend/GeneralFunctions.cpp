#include "frontend/GeneralFunctions.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(GeneralFunctions);

Ref<GeneralFunctions> GeneralFunctions::instance;

void GeneralFunctions::describe(TypeInfo& t) {
    t.field("isFirstRight", &GeneralFunctions::isFirstRight);
    t.field("isSecondRight", &GeneralFunctions::isSecondRight);
    t.field("isFirstLeft", &GeneralFunctions::isFirstLeft);
    t.field("isSecondLeft", &GeneralFunctions::isSecondLeft);
    t.field("isThirdLeft", &GeneralFunctions::isThirdLeft);
    t.field("isThirdRight", &GeneralFunctions::isThirdRight);
    t.field("isFourthRight", &GeneralFunctions::isFourthRight);
}

void GeneralFunctions::Start() { instance = this; }

bool* GeneralFunctions::turnWindow(std::string_view triggerName) {
    if (triggerName == "FirstRight") return &isFirstRight;
    if (triggerName == "SecondRight") return &isSecondRight;
    if (triggerName == "ThirdRight") return &isThirdRight;
    if (triggerName == "FourthRight") return &isFourthRight;
    if (triggerName == "FirstLeft") return &isFirstLeft;
    if (triggerName == "SecondLeft") return &isSecondLeft;
    if (triggerName == "ThirdLeft") return &isThirdLeft;
    return nullptr;
}

}  // namespace tsim
