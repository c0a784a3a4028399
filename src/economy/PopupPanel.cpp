/*
 * Shows and hides the object that carries the component; once closed, Open has to be called from
 * elsewhere.
 */
#include "economy/PopupPanel.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(PopupPanel);

void PopupPanel::describe(TypeInfo& t) {
    t.method("Open", &PopupPanel::Open);
    t.method("Close", &PopupPanel::Close);
}

void PopupPanel::Open() { gameObject().SetActive(true); }
void PopupPanel::Close() { gameObject().SetActive(false); }

}  // namespace tsim
