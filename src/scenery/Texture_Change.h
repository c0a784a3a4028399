#pragma once
// Paints a locomotive body in the livery of the selected train ("SELECTED_TRAIN", element n - 1
// of NEW_Matirial into material slot Matirial_POS), or in one of the first three at random for
// an extra engine.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Texture_Change : public Behaviour {
    TSIM_TYPE(Texture_Change, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<std::string> mats;          // the renderer's materials, as they were at start
    std::vector<std::string> NEW_Matirial;  // one livery per train
    int Matirial_POS = 1;                   // the slot replaced
    bool Extra_Engine = false;

    void Start() override;
};

}  // namespace tsim
