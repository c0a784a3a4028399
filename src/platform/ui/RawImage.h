#pragma once
// A texture by name, drawn over its whole rectangle and tinted by its colour.
#include <string>

#include "platform/ui/Graphic.h"

namespace tsim {

class RawImage : public Graphic {
    TSIM_TYPE(RawImage, Graphic)
public:
    static void describe(TypeInfo& t);

    std::string texture;
};

}  // namespace tsim
