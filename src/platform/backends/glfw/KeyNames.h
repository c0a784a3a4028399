#pragma once
// Keys by name, so key tables outside this folder need no window headers: "A".."Z", "0".."9",
// "Up", "Down", "Left", "Right", "Space", "Enter", "Tab", "Backspace", "F1".."F12".
#include <string_view>

namespace tsim::input {

// -1 for a name that is not a key.
int keyCode(std::string_view name);

}  // namespace tsim::input
