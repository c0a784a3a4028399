#pragma once
// Reading a behaviour's scene-set fields by name, through the type registry: the driver reads
// the scene as content describes it, not through the behaviours' C++ headers.
#include <optional>
#include <string>

namespace tsim {

class Component;
class SceneObject;

namespace scenefields {

// The first component of that type (or derived from it) on the object; null when none.
Component* component(const SceneObject& object, const std::string& typeName);
SceneObject* objectRef(Component& c, const char* field);
std::optional<int> intField(Component& c, const char* field);

}  // namespace scenefields
}  // namespace tsim
