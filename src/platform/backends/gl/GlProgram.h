#pragma once
// A linked shader program. Compile and link errors name the program and carry GL's log,
// so a broken shader stops the start-up with a message instead of a black window.
#include <string>

#include "platform/backends/gl/Gl.h"

namespace tsim::gl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Throws std::runtime_error with the GL log on failure.
    void build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return program_; }
    GLint uniform(const char* name) const;
    void use() const { glUseProgram(program_); }

private:
    GLuint program_ = 0;
    std::string name_;
};

}  // namespace tsim::gl
