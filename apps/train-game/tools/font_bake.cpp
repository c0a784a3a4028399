// font-bake FONT.ttf OUT.sdf: bakes the glyphs the game draws as distance fields, once at build
// time, so the game only copies them into its atlas at start.
#include <cstdio>
#include <exception>

#include "platform/backends/gl/FontAtlas.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: font-bake FONT.ttf OUT.sdf\n");
        return 2;
    }
    try {
        tsim::gl::FontAtlas::writeBaked(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "font-bake: %s\n", e.what());
        return 1;
    }
    return 0;
}
