#include "driving/Live_Accuracy_CHECK.h"

#include "platform/core/SceneObject.h"
#include "platform/core/SceneError.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(Live_Accuracy_CHECK);

void Live_Accuracy_CHECK::describe(TypeInfo& t) {
    t.needed("Accuracy_TXT", &Live_Accuracy_CHECK::Accuracy_TXT);
    t.needed("Accu_FillBar", &Live_Accuracy_CHECK::Accu_FillBar);
}

void Live_Accuracy_CHECK::Update() {
    // No space before the sign here; the result popup's label has one.
    require(Accuracy_TXT, *this, "Accuracy_TXT").text = NumberFormat::integer(GameManager::accuracy) + "%";
    // The bar takes a fraction: an accuracy of 87 fills 0.87 of it, and the cast to float keeps
    // the decimals.
    require(Accu_FillBar, *this, "Accu_FillBar").setFillAmount(static_cast<float>(GameManager::accuracy) / 100.0f);
}

}  // namespace tsim
