#include "platform/backends/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace tsim::gl {

namespace {

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The log of a shader that did not compile, or empty when it did.
std::string compileProblem(GLuint shader) {
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

}  // namespace

GlProgram::~GlProgram() {
    release();
    if (program_) glDeleteProgram(program_);
}

void GlProgram::release() {
    for (GLuint* shader : {&vertex_, &fragment_}) {
        if (*shader) glDeleteShader(*shader);
        *shader = 0;
    }
}

void GlProgram::build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    name_ = name;
    vertex_ = compile(GL_VERTEX_SHADER, vertexSource);
    fragment_ = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex_);
    glAttachShader(program_, fragment_);
    glLinkProgram(program_);
}

void GlProgram::check() {
    if (!vertex_) return;  // checked before
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) {
        release();
        return;
    }
    // A shader that did not compile says why better than the link does.
    for (auto [shader, kind] : {std::pair{vertex_, "vertex"}, std::pair{fragment_, "fragment"}}) {
        const std::string problem = compileProblem(shader);
        if (problem.empty()) continue;
        release();
        throw std::runtime_error("shader \"" + name_ + "\" (" + kind + ") does not compile: " + problem);
    }
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    release();
    throw std::runtime_error("shader \"" + name_ + "\" does not link: " + log.data());
}

GLint GlProgram::uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace tsim::gl
