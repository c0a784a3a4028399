/*
 * Compiles a vertex and a fragment shader and links them into one program, turning a GL failure
 * into an exception that carries the log. build() has to succeed before use() and uniform() mean
 * anything, and the GL context must be current throughout, also when the object is destroyed.
 */
#include "platform/backends/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace tsim::gl {

namespace {

GLuint compile(const std::string& program, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero. At least one zeroed char is kept, so log.data() is a
    // valid string even when there is no log.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error("shader \"" + program + "\" (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             ") does not compile: " + log.data());
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

void GlProgram::build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    name_ = name;
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    try {
        fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Nothing else owns the vertex shader yet: it would leak when the fragment shader throws.
        glDeleteShader(vs);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Only marked for deletion here: GL keeps attached shaders until the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    glDeleteProgram(program_);
    // Zero keeps the destructor from deleting the same name again.
    program_ = 0;
    throw std::runtime_error("shader \"" + name + "\" does not link: " + log.data());
}

GLint GlProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace tsim::gl
