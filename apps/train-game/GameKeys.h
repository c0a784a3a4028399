#pragma once
// The game's keyboard on the desktop: each key works a control of the driving screen by its
// object name, as a finger would. Esc (the back key) and F11 (full screen) belong to the window.
#include <vector>

#include "platform/backends/glfw/KeyBindings.h"

namespace tsim {

std::vector<input::KeyBinding> gameKeyBindings();

}  // namespace tsim
