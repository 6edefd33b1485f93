#pragma once

// OpenGL ES 3.0 for the renderer's own files only; nothing outside engine/ includes this.

#include <GLES3/gl3.h>

#include <string>

namespace tw::gl {

// Compiles and links a program from vertex and fragment sources; throws std::runtime_error with the
// driver's log on failure.
GLuint BuildProgram(const char* name, const std::string& vertex, const std::string& fragment);

} // namespace tw::gl
