#pragma once
// What the window shows in place of a scene that could not be built: what broke, where (file,
// line and column), and that the saved progress is safe. A blank window tells a player nothing.
#include <string>

namespace tsim {

class Engine;
struct SceneFailure;

// Builds the screen into the scene being staged (SceneManager's failure screen).
void buildFailureScreen(Engine& engine, const SceneFailure& failure);

// A problem as the screen shows it: the file's name without its folders, cut to `width` letters.
std::string failureLine(const std::string& problem, size_t width);

}  // namespace tsim
