// sprite-bake FILE: draws the sprite pictures and writes their atlas cells as a C++ source
// file (the build runs it; the game then only copies the cells at start).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/backends/gl/SpriteBake.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sprite-bake OUTPUT.cpp\n");
        return 2;
    }
    std::ostringstream text;
    tsim::gl::writeBakedSource(text);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) {
        std::fprintf(stderr, "sprite-bake: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
