/*
 * Puts the picture for GameManager::levelNo on the raw image of its own object, on Start and again
 * on each Update, so a changed level needs no notification.
 */
#include "economy/Train_Img.h"

#include "economy/SavedRange.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(Train_Img);

void Train_Img::describe(TypeInfo& t) { t.field("Train_Engine_IMG", &Train_Img::Train_Engine_IMG); }

void Train_Img::showLevelTrain() {
    RawImage* image = gameObject().GetComponent<RawImage>();
    if (!image) throwSceneError(*this, "RawImage", "Train_Img sits on an object without a raw image");
    // A levelNo of 12 is reported and shows entry 11.
    image->texture = at(Train_Engine_IMG, soundLevel(GameManager::levelNo, "Train_Img"), *this, "Train_Engine_IMG");
}

}  // namespace tsim
