#include "frontend/DrivePreparation.h"

#include "economy/Route_Select_Info.h"
#include "frontend/Level_Manager.h"
#include "frontend/MenuScreens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

namespace {

constexpr const char* kHome = "Home_Can";
constexpr const char* kMap = "LevelMap_Can";
constexpr const char* kShop = "TrainShopScreen";
constexpr const char* kRoutes = "RouteSelectScreen";

// The home menu's screens (other scenes' switches, the sound object's among them, hold others).
MenuScreens* menus() {
    for (SceneObject* o : Engine::current().objects()) {
        if (!o->activeInHierarchy()) continue;
        if (MenuScreens* m = o->GetComponent<MenuScreens>())
            for (const Ref<SceneObject>& s : m->screens)
                if (s && s->name() == kRoutes) return m;
    }
    return nullptr;
}

}  // namespace

bool DrivePreparation::here() { return menus() != nullptr; }

void DrivePreparation::chooseLevel() {
    MenuScreens* m = menus();
    if (!m) return;
    m->Hide(kHome);
    m->Show(kMap);
    if (Level_Manager* map = m->screen(kMap)->GetComponent<Level_Manager>()) map->Unlock_Animation();
}

void DrivePreparation::prepareLevel() {
    MenuScreens* m = menus();
    if (!m) return;
    for (const char* from : {kHome, kMap, kShop})
        if (m->screen(from)->activeSelf()) m->Hide(from);
    m->Show(kRoutes);
    if (Route_Select_Info* routes = m->screen(kRoutes)->GetComponent<Route_Select_Info>()) routes->Unlock_Animation();
}

}  // namespace tsim
