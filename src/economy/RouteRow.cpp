#include "economy/RouteRow.h"

#include "audio/SoundObject.h"
#include "economy/LevelProgress.h"
#include "economy/Route_Select_Info.h"
#include "frontend/GeneralFunctions.h"
#include "platform/core/SceneObject.h"
#include "rules/LevelLock.h"

namespace tsim {

TSIM_REGISTER(RouteRow);

void RouteRow::describe(TypeInfo& t) {
    t.field("level", &RouteRow::level);
    t.field("Lock_Obj", &RouteRow::Lock_Obj);
    t.field("Done_Obj", &RouteRow::Done_Obj);
    t.method("Choose", &RouteRow::Choose);
}

void RouteRow::Update() {
    const bool locked = !levelProgress::open(level), done = levelProgress::done(level);
    if (Lock_Obj && Lock_Obj->activeSelf() != locked) Lock_Obj->SetActive(locked);
    if (Done_Obj && Done_Obj->activeSelf() != done) Done_Obj->SetActive(done);
}

void RouteRow::Choose() {
    if (Sound_Manager* s = activeSoundManager()) s->BT_CLICK_Sound();
    Route_Select_Info* screen = Route_Select_Info::instance.get();
    if (!levelProgress::open(level)) {
        if (screen) screen->showNotice(rules::lockedRouteNotice(level));
        return;
    }
    if (screen) screen->showNotice("");
    if (GeneralFunctions* menus = GeneralFunctions::instance.get()) menus->levelSelect(level);
}

}  // namespace tsim
