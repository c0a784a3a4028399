/*
 * Maps a key's name to its GLFW code by trying single characters, then function keys, then a small
 * table. Letters match in either case, but the longer names must match exactly: "up" gives -1.
 */
#include "platform/backends/glfw/KeyNames.h"

#include <GLFW/glfw3.h>

#include <string>

namespace tsim::input {

int keyCode(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // GLFW numbers letters and digits consecutively, so 'C' is GLFW_KEY_A + 2.
        if (c >= 'A' && c <= 'Z') return GLFW_KEY_A + (c - 'A');
        if (c >= 'a' && c <= 'z') return GLFW_KEY_A + (c - 'a');
        if (c >= '0' && c <= '9') return GLFW_KEY_0 + (c - '0');
    }
    // A lone "F" was already taken as the letter. "F5" gives n = 5 and GLFW_KEY_F1 + 4, while
    // "F13" falls through to -1.
    if (name.size() >= 2 && name[0] == 'F') {
        const std::string digits(name.substr(1));
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12) return GLFW_KEY_F1 + (n - 1);
        }
    }
    struct Named {
        std::string_view name;
        int code;
    };
    static constexpr Named kNamed[] = {{"Up", GLFW_KEY_UP},       {"Down", GLFW_KEY_DOWN},   {"Left", GLFW_KEY_LEFT},
                                       {"Right", GLFW_KEY_RIGHT}, {"Space", GLFW_KEY_SPACE}, {"Enter", GLFW_KEY_ENTER},
                                       {"Tab", GLFW_KEY_TAB},     {"Backspace", GLFW_KEY_BACKSPACE}};
    for (const Named& n : kNamed)
        if (n.name == name) return n.code;
    return -1;
}

}  // namespace tsim::input
