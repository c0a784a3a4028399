#pragma once
// The floor a frame of the game is measured against, drawn in the game's own window with its
// set-up: the screen cleared, and when textured one full-screen picture drawn over it. No
// frame of the game can cost less than the textured floor, so its times divided by the
// floor's say how much of a frame is the game's own, whatever else the machine is doing.
#include "platform/backends/gl/Gl.h"
#include "platform/backends/gl/GlProgram.h"

namespace tsim::gl {

class FloorFrame {
public:
    // Needs a current context, as the renderer does.
    explicit FloorFrame(bool textured);
    ~FloorFrame();
    FloorFrame(const FloorFrame&) = delete;
    FloorFrame& operator=(const FloorFrame&) = delete;

    void draw(int width, int height);

private:
    bool textured_;
    GlProgram program_;
    GLuint texture_ = 0, vao_ = 0;
};

}  // namespace tsim::gl
