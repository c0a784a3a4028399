#pragma once
// The guided demonstration of the pre-trip inventory screen in the home scene. It opens by
// itself once today's daily reward has been taken, and keeps coming back until the player
// completes it; until then the home scene's back key closes no dialog.
#include "platform/core/Behaviour.h"

namespace tsim {

class FirstTime_Inventory_Demo : public Behaviour {
    TSIM_TYPE(FirstTime_Inventory_Demo, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Tutorial_Obj;  // the demonstration overlay; may be unset

    void Start() override;
    void Tutorial_Start();
    // The last step of the demonstration.
    void Complete_Inventory_Demo();

private:
    bool demoDone() const;
};

}  // namespace tsim
