#pragma once
// The world behind the home screen's buttons: a short line through its country with a station,
// and the player's chosen train with a few coaches rolling in to stand at the platform, seen
// from across the line. It is written from a route file (<content>/backdrops/home.json) by the
// route builder's own scenery and station sections, so it looks like the levels, but holds
// nothing of a drive: no triggers, no followers, no HUD.
#include <string>

#include <nlohmann/json.hpp>

#include "levels/Route.h"
#include "platform/content/ContentReport.h"

namespace tsim {

class Engine;
class SceneManager;

class HomeBackdrop {
public:
    static constexpr int kCoaches = 3;
    static constexpr const char* kScene = "HomeScene";

    static std::string routeFile();

    // The backdrop's scene document from its route; its problems go to `report`.
    static nlohmann::json build(const Route& route, ContentReport& report, const std::string& file);
    // Reads the route file and creates the backdrop's objects where Engine::createObject puts
    // them now. A file that cannot be read builds nothing: the menus stand on their own sky.
    static ContentReport buildInto(Engine& engine);
    // The home scene (<content>/scenes/HomeScene.json) with the backdrop built before its objects.
    static void registerHomeScene(SceneManager& scenes);
};

}  // namespace tsim
