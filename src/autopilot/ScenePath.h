#pragma once
// An object named by a path of names, for the screens whose buttons share names ("BuyBtn",
// "CloseBtn"): "washTile/BuyBtn" is the first active object named washTile, then its active
// child named BuyBtn. A name without a slash is the first active object of that name.
#include <string>

namespace tsim {

class SceneObject;

// Null when the path leads nowhere.
SceneObject* objectAtPath(const std::string& path);

}  // namespace tsim
