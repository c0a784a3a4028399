/*
 * Registers RawImage and describes texture, its one added field.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(RawImage);

void RawImage::describe(TypeInfo& t) { t.field("texture", &RawImage::texture); }

}  // namespace tsim
