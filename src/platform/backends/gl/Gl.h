#pragma once
// The one place that names the GL headers: OpenGL ES 3.0 natively (Mesa) and WebGL 2 in the
// browser share this API and the GLSL ES 3.00 shader dialect.
#include <GLES3/gl3.h>
