// What the browser tests may ask the running game, read-only: which scene is up, is a text or
// a popup on the screen, where a control is, a slider's value, how many frames ran, what the saved data
// holds. Called from the page as Module.ccall("tsim_web_…").
#include <emscripten/emscripten.h>

#include <string>

#include "autopilot/ScenePath.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"

extern "C" {

// 1 when an active, enabled Text shows exactly `text`.
EMSCRIPTEN_KEEPALIVE int tsim_web_text_shown(const char* text) {
    if (!tsim::Engine::exists()) return 0;
    for (tsim::SceneObject* o : tsim::Engine::current().objects()) {
        if (!o->activeInHierarchy()) continue;
        const tsim::Text* t = o->GetComponent<tsim::Text>();
        if (t && t->enabled() && t->text == text) return 1;
    }
    return 0;
}

// 1 when an object of that name is active in the scene (a popup is up).
EMSCRIPTEN_KEEPALIVE int tsim_web_object_shown(const char* name) {
    if (!tsim::Engine::exists()) return 0;
    for (tsim::SceneObject* o : tsim::Engine::current().objects())
        if (o->name() == name && o->activeInHierarchy()) return 1;
    return 0;
}

// The active scene's name ("HomeScene", "Loading", "level0", …); empty before the first.
EMSCRIPTEN_KEEPALIVE const char* tsim_web_active_scene() {
    return tsim::Engine::exists() ? tsim::Engine::current().scenes().activeSceneName().c_str() : "";
}

// Frames the game has run: it stands still while the page is hidden or held upright.
EMSCRIPTEN_KEEPALIVE double tsim_web_frames_run() {
    return tsim::Engine::exists() ? static_cast<double>(tsim::Engine::current().time().frameCount) : 0;
}

// The value of the first active slider of that name; -1 when there is none.
EMSCRIPTEN_KEEPALIVE double tsim_web_slider_value(const char* name) {
    if (!tsim::Engine::exists()) return -1;
    for (tsim::SceneObject* o : tsim::Engine::current().objects())
        if (const tsim::Slider* s = o->name() == name && o->activeInHierarchy() ? o->GetComponent<tsim::Slider>() : nullptr)
            return s->value();
    return -1;
}

// The screen point (canvas pixels, "x y") at the centre of an active UI object, named as the
// scenarios name it ("washTile/BuyBtn" for a name that several screens use); empty when none.
EMSCRIPTEN_KEEPALIVE const char* tsim_web_screen_point(const char* path) {
    static std::string out;
    const tsim::SceneObject* object = tsim::objectAtPath(path);
    const auto at = object ? tsim::ui::screenPointOf(*object) : std::nullopt;
    out = at ? std::to_string(at->x) + " " + std::to_string(at->y) : "";
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE int tsim_web_saved_int(const char* key) { return tsim::PrefStore::Named::GetInt(key); }

}  // extern "C"
