#pragma once
// Scenes and prefabs from content files: what the game and the tools call. The file format is
// described in content/README.md.
#include <string>

#include "platform/content/ContentReport.h"
#include "platform/core/SceneManager.h"

namespace tsim {

class Engine;
class SceneObject;

// The content folder, holding scenes/ and prefabs/ ("content" by default, from the working
// directory). Prefabs are looked up in its prefabs/ folder when a scene or prefab loads.
void setContentDirectory(std::string directory);
const std::string& contentDirectory();

// A scene whose objects are read from a file each time it loads. Problems are logged and the
// bad parts skipped (see ContentLoader); a file that cannot be read builds an empty scene.
void registerSceneFile(SceneManager& scenes, const std::string& name, const std::string& path);
// The factory registerSceneFile registers, for a scene that adds objects of its own to its file's.
SceneManager::SlicedFactory sceneFileFactory(const std::string& name, const std::string& path);
// Every scenes/*.json of the content folder, named after its file ("HomeScene.json" is
// "HomeScene"). Returns how many.
int registerSceneFolder(SceneManager& scenes);

// Builds a scene file's objects where Engine::createObject puts them now: inside a scene
// factory, into the scene being built. Returns every problem met.
ContentReport buildSceneFile(Engine& engine, const std::string& path);

// A prefab's object tree under `parent`, at run time: awake at once, like an Instantiate
// copy. Problems are logged; null when the prefab cannot be built at all.
SceneObject* loadPrefab(const std::string& name, SceneObject* parent = nullptr);

}  // namespace tsim
