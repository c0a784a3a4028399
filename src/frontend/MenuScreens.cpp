/*
 * Switches named scene objects on and off for buttons. Show and Hide both go through setShown,
 * which finds the object, plays the click and then sets its state.
 */
#include "frontend/MenuScreens.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(MenuScreens);

void MenuScreens::describe(TypeInfo& t) {
    t.field("screens", &MenuScreens::screens);
    t.method("Show", &MenuScreens::Show);
    t.method("Hide", &MenuScreens::Hide);
}

SceneObject* MenuScreens::screen(const std::string& name) {
    // Null entries are skipped and the first match wins, so names should differ.
    for (const Ref<SceneObject>& s : screens)
        if (s && s->name() == name) return s.get();
    throwSceneError(*this, "screens", "has no screen named \"" + name + "\"");
}

void MenuScreens::Show(const std::string& name) { setShown(name, true); }
void MenuScreens::Hide(const std::string& name) { setShown(name, false); }

void MenuScreens::setShown(const std::string& name, bool shown) {
    // Looked up first, so an unknown name fails before any click is heard.
    SceneObject* target = screen(name);
    if (Sound_Manager* sound = activeSoundManager()) sound->BT_CLICK_Sound();
    target->SetActive(shown);
}

}  // namespace tsim
