#pragma once
// Calls into behaviours of other screens by their registered names: the ad manager, the quest
// list and the free-coin timer are reached this way, so this screen needs none of their headers
// and stays quiet when the scene has none of them.
#include <string>

namespace tsim {

class Component;

// Calls `method` (no argument) on the first component of type `typeName` on an active object;
// returns whether one was found and called.
bool callFirstActive(const std::string& typeName, const std::string& method);
// Calls `method` on `component` when its type has that bindable method; returns whether it did.
bool callIfBound(Component* component, const std::string& method);
// Calls `method` on the component of type `typeName` on the active object named `objectName`.
bool callOnObject(const std::string& objectName, const std::string& typeName, const std::string& method);

}  // namespace tsim
