#pragma once
// The level scenes "level0" to "level11": each is built from its route file
// (<content>/routes/levelN.json) every time it loads, through the content loader. The levels'
// shared media (materials, animation clips: <content>/routes/media.json) join their libraries
// the first time a level is built.
#include <string>

#include "platform/content/ContentReport.h"

namespace tsim {

class Engine;
class SceneManager;

class LevelScenes {
public:
    static constexpr int kLevelCount = 12;

    // Registers every level whose route file exists; returns how many.
    static int registerAll(SceneManager& scenes);

    static std::string routeFile(int level);
    static std::string mediaFile();

    // Builds a level's objects where Engine::createObject puts them now (inside a scene
    // factory: into the scene being built). Every problem is returned (and logged by the
    // factory); a route that cannot be read builds nothing.
    static ContentReport buildLevel(Engine& engine, int level);

    // Adds the levels' media to their libraries (once per process); returns its problems.
    static ContentReport loadMedia();
};

}  // namespace tsim
