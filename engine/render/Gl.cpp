/*
 * Turns shader sources into linked GL programs and finds their uniforms by name. BuildProgram
 * compiles the two stages through Compile, links them and hands the caller a program name to own.
 * A stage that fails to compile, or a program that fails to link, ends in an exception carrying
 * the driver's log. A current GL context is needed throughout.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <vector>

namespace tw::gl {

namespace {
GLuint Compile(const char* name, GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra byte keeps the text terminated, even when the driver reports a length of 0 for
        // no log. The log has to be read before the shader is deleted.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + name + ": " + log.data());
    }
    return shader;
}
} // namespace

GLuint BuildProgram(const char* name, const std::string& vertex, const std::string& fragment) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(program, length, nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("program ") + name + ": " + log.data());
    }
    return program;
}

// A name the program lacks gives -1, which is remembered like any other location; glUniform calls
// ignore -1.
GLint Program::operator[](const std::string& uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) {
        return it->second;
    }
    const GLint location = glGetUniformLocation(id_, uniform.c_str());
    locations_.emplace(uniform, location);
    return location;
}

} // namespace tw::gl
