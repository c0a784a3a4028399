#pragma once
// Flips a material slot through a list of frames, one every 0.2 seconds, round and round. On a
// menu's picture (an Image and no Renderer) the frames are sprite names.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class ArrowAnimation : public Behaviour {
    TSIM_TYPE(ArrowAnimation, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kFrameSeconds = 0.2;

    std::vector<std::string> mats;          // the renderer's materials
    std::vector<std::string> NEW_Matirial;  // the frames
    int Matirial_POS = 1;
    int CC = 0;  // the frame shown

    void Start() override;
    void Update() override;

private:
    void showFrame();
    Routine nextFrame();
};

}  // namespace tsim
