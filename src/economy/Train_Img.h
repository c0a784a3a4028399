#pragma once
// The picture of the chosen level's train on a raw image.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Train_Img : public Behaviour {
    TSIM_TYPE(Train_Img, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<std::string> Train_Engine_IMG;  // one picture per level 0..11

    void Start() override { showLevelTrain(); }
    void Update() override { showLevelTrain(); }

private:
    void showLevelTrain();
};

}  // namespace tsim
