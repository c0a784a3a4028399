#pragma once
// The economy's first-run values (the wallet, the trains, the spins) written as the home scene
// opens, so the home menu shows the starting coins before the inventory screen was ever opened,
// and the shop's level unlock, so the levels it opens do not wait for a visit to the shop.
// The values and the rule stay with the inventory screen, which writes them on its own start too.
#include "platform/core/Behaviour.h"

namespace tsim {

class Economy_FirstRun : public Behaviour {
    TSIM_TYPE(Economy_FirstRun, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Awake() override;
};

}  // namespace tsim
