#pragma once
// The GLSL ES 3.00 programs of the renderer, one dialect for desktop GL ES and WebGL 2.
#include <string>

namespace tsim::gl::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
// The scene's program built with the ground's grain and/or a headlamp's cone worked out per
// pixel: each drawn only where (grain) and when (lamp) it shows, so that no other pixel pays.
std::string scene(const char* sceneSource, bool grain, bool lamp);
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSunVertex;
extern const char* const kSunFragment;
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;
extern const char* const kGlowVertex;
extern const char* const kGlowFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;
extern const char* const kUiVertex;
extern const char* const kUiFlatFragment;
extern const char* const kUiRoundedFragment;
extern const char* const kUiAtlasFragment;

}  // namespace tsim::gl::shaders
