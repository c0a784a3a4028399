#pragma once
// A tunnel mouth: entering switches to the tunnel view and locks the camera button; leaving
// brings back the view the player chose.
#include "platform/core/Behaviour.h"

namespace tsim {

class Tunnel_Camera : public Behaviour {
    TSIM_TYPE(Tunnel_Camera, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Tunnel_Enter = false;  // this trigger is a tunnel entrance
    bool Tunnel_Exit = false;   // this trigger is a tunnel exit (after the entrance, if both)

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
