#pragma once
// A linked shader program. Compile and link errors name the program and carry GL's log,
// so a broken shader stops the start-up with a message instead of a black window. Building
// only asks the GPU to compile and link; check() waits for its answer, so that a start can
// go on with other work while the driver compiles (asking at once holds the thread until
// it is done).
#include <string>

#include "platform/backends/gl/Gl.h"

namespace tsim::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    // Throws std::runtime_error with the GL log when the program did not compile or link.
    void check();
    GLuint id() const { return program_; }
    GLint uniform(const char* name) const;
    void use() const { glUseProgram(program_); }

private:
    void release();

    GLuint program_ = 0;
    GLuint vertex_ = 0, fragment_ = 0;  // until checked, for their logs
    std::string name_;
};

}  // namespace tsim::gl
