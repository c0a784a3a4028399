// What the browser tests may ask the running game, read-only: is a text or a popup on the
// screen, how many frames ran, and what does the saved data hold. Called from the page as Module.ccall("tsim_web_…").
#include <emscripten/emscripten.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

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

// Frames the game has run: it stands still while the page is hidden or held upright.
EMSCRIPTEN_KEEPALIVE double tsim_web_frames_run() {
    return tsim::Engine::exists() ? static_cast<double>(tsim::Engine::current().time().frameCount) : 0;
}

EMSCRIPTEN_KEEPALIVE int tsim_web_saved_int(const char* key) { return tsim::PrefStore::GetInt(key); }

}  // extern "C"
