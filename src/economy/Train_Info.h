#pragma once
// A train's information card: its top speed and the time it takes to reach it, each with a bar,
// and the selection frame of the train's button.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Image;
class Text;

class Train_Info : public Behaviour {
    TSIM_TYPE(Train_Info, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kFullSpeedBar = 220.0f;   // the fastest train's first-run top speed
    static constexpr float kFullReachTopBar = 19.0f;  // the slowest time to top speed
    static constexpr int kReachTopSeconds[4] = {16, 17, 18, 19};

    int Index = 1;  // the train shown, 1..4
    Ref<Text> Speed_Info_TXT;
    Ref<Text> Accelerator_TXT;
    Ref<Image> Speed_Fillbar;
    Ref<Image> acceleratorFillbar;
    std::vector<Ref<SceneObject>> Selected_Obj;  // the selection frame of each train's button

    void Start() override;
    void Update() override;

    void select_BT(int val);
};

}  // namespace tsim
