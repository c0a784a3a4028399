#pragma once
// The shop names the train it shows, above its picture, as the arrows step through them.
#include "platform/core/Behaviour.h"

namespace tsim {

class ShopTrainName : public Behaviour {
    TSIM_TYPE(ShopTrainName, Behaviour)
public:
    static void describe(TypeInfo&) {}
    void Update() override;
};

}  // namespace tsim
