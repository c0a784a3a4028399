#pragma once
// The menu behaviour of each scene. For now it holds the turn windows that the junction
// triggers open and close and that the turn rules consume.
#include <string_view>

#include "platform/core/Behaviour.h"

namespace tsim {

class GeneralFunctions : public Behaviour {
    TSIM_TYPE(GeneralFunctions, Behaviour)
public:
    static void describe(TypeInfo& t);

    // The menu behaviour of the loaded scene; set when it starts.
    static Ref<GeneralFunctions> instance;

    // Turn windows: open while the train is inside a junction's approach zone and the turn has
    // not been taken yet.
    bool isFirstRight = false;
    bool isSecondRight = false;
    bool isFirstLeft = false;
    bool isSecondLeft = false;
    bool isThirdLeft = false;
    bool isThirdRight = false;
    bool isFourthRight = false;

    void Start() override;

    // The window that the junction trigger of that name ("FirstRight", "SecondLeft", ...) opens
    // and closes; null for any other name.
    bool* turnWindow(std::string_view triggerName);
};

}  // namespace tsim
