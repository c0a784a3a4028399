#include "platform/backends/gl/FloorFrame.h"

#include <cstdint>
#include <vector>

#include "platform/backends/gl/ShaderSources.h"

namespace tsim::gl {

namespace {
constexpr int kPictureSide = 256;  // stretched over the screen, filtered, as the scene's picture is
}  // namespace

FloorFrame::FloorFrame(bool textured) : textured_(textured) {
    if (!textured_) return;
    program_.build("floor", shaders::kStretchVertex, shaders::kStretchFragment);
    program_.check();
    std::vector<uint8_t> picture(static_cast<size_t>(kPictureSide) * kPictureSide * 4);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>((i * 37) ^ (i >> 10));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPictureSide, kPictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vao_);
}

FloorFrame::~FloorFrame() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void FloorFrame::draw(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0.78f, 0.86f, 0.93f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!textured_) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(program_.uniform("uScene"), 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);  // one triangle over the whole screen: each pixel once
}

}  // namespace tsim::gl
