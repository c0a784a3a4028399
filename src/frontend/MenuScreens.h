#pragma once
// The screens and popups of a menu scene, opened and closed by name from the buttons: the home
// menu's play button hides the home screen and shows the level map, a close button hides its
// popup. Every switch plays the click sound. The names are the objects' own names, so a
// scene's bindings read as what they do ("Show", "Setting_Can").
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class MenuScreens : public Behaviour {
    TSIM_TYPE(MenuScreens, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> screens;  // every screen and popup a button may switch

    void Show(const std::string& name);
    void Hide(const std::string& name);

    // The screen of that name among `screens`, or null (reported as a scene error).
    SceneObject* screen(const std::string& name);

private:
    void setShown(const std::string& name, bool shown);
};

}  // namespace tsim
