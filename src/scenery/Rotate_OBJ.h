#pragma once
// Spins an object about one of its own axes by a fixed angle per frame; with Random_Rotation it
// changes direction after a random 2 to 5 seconds, again and again.
#include "platform/core/Behaviour.h"

namespace tsim {

class Rotate_OBJ : public Behaviour {
    TSIM_TYPE(Rotate_OBJ, Behaviour)
public:
    static void describe(TypeInfo& t);

    float Speed = 2;  // degrees per frame
    bool Left = true;
    bool right = false;
    bool Rot_Z = true;
    bool Rot_Y = false;
    bool Rot_X = false;
    bool Random_Rotation = false;
    int DelayTime = 2;  // seconds until the next change of direction

    void Start() override;
    void Update() override;

private:
    static int drawDelay();
    Routine turnAbout();
};

}  // namespace tsim
