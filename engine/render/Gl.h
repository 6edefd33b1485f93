#pragma once

// OpenGL ES 3.0 for the renderer's own files only; nothing outside engine/ includes this.

#include "engine/core/Color.h"
#include "engine/core/Vec3.h"

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace tw::gl {

// Compiles and links a program from vertex and fragment sources; throws std::runtime_error with the
// driver's log on failure.
GLuint BuildProgram(const char* name, const std::string& vertex, const std::string& fragment);

// A linked program that owns its GL name and looks each uniform's location up once.
class Program {
public:
    Program(const char* name, const std::string& vertex, const std::string& fragment)
        : id_(BuildProgram(name, vertex, fragment)) {}
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint operator[](const std::string& uniform);

private:
    GLuint id_;
    std::unordered_map<std::string, GLint> locations_;
};

inline void SetVec3(GLint location, Vec3 v) {
    glUniform3f(location, v.x, v.y, v.z);
}
inline void SetColor3(GLint location, Color c) {
    glUniform3f(location, c.r, c.g, c.b);
}
inline void SetColor4(GLint location, Color c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

} // namespace tw::gl
