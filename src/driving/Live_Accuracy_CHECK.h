#pragma once
// The HUD's accuracy read-out: a percentage label and a bar, refreshed every frame.
#include "platform/core/Behaviour.h"

namespace tsim {

class Text;
class Image;

class Live_Accuracy_CHECK : public Behaviour {
    TSIM_TYPE(Live_Accuracy_CHECK, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Text> Accuracy_TXT;   // "87%"
    Ref<Image> Accu_FillBar;  // filled to accuracy / 100

    void Update() override;
};

}  // namespace tsim
