#pragma once
// Widgets a screen may leave unset: a reference that is empty (or whose object is gone) is
// skipped, as the menus expect of every optional panel, label and button. These are the fields
// declared with TypeInfo::field; one the screen cannot do without is declared needed and read
// with require() (SceneError.h), so that content leaving it unset is reported where it loads.
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tsim::ifset {

inline void show(const Ref<SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
inline void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
inline void setInteractable(const Ref<Button>& b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace tsim::ifset
