/*
 * Ties OpenGL names to the context they were made in. `Context` gives each context a number, and
 * an `Object` remembers the number current at its making. Once another context or none is current,
 * the object reads as 0 and its destructor deletes nothing, so a stale name cannot hit a newer
 * object that has the same number.
 */
#pragma once

#include <epoxy/gl.h>
#include <utility>

namespace pelmora::gl {

/// Stands for the current context. Meshes and textures may outlive it, and their objects then read as empty.
class Context {
public:
    // Numbers start at 1 and are not used again, which leaves 0 for no context.
    Context() { current = ++made; }
    Context(const Context&) = delete;
    ~Context() { current = 0; }

    /// 0 while there is none.
    static int Current() { return current; }

private:
    static inline int made = 0;
    static inline int current = 0;
};

/// Owns one OpenGL name.
template <void (*Delete)(GLuint)>
class Object {
public:
    Object() = default;
    explicit Object(GLuint name) : name(name), context(Context::Current()) {}
    // The source is left with 0, so just one object deletes the name.
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)), context(other.context) {}
    Object& operator=(Object&& other) noexcept {
        // The old name passes to `other`, whose destructor deletes it.
        std::swap(name, other.name);
        std::swap(context, other.context);
        return *this;
    }
    ~Object() {
        // The comparison goes through the conversion below, so it covers both an empty object and
        // a lost context.
        if (*this != 0) Delete(name);
    }

    /// From a function such as `glGenBuffers`.
    static Object Generate(void (*generate)(GLsizei, GLuint*)) {
        GLuint name = 0;
        generate(1, &name);
        return Object(name);
    }

    operator GLuint() const { return context == Context::Current() ? name : 0; }

private:
    GLuint name = 0;
    int context = 0;
};

// Wrappers like this give `Object` the plain signature it takes; epoxy's own names are pointers
// set at run time, which cannot be template arguments.
inline void DeleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void DeleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void DeleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void DeleteFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}
inline void DeleteRenderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}
inline void DeleteShader(GLuint name) {
    glDeleteShader(name);
}
inline void DeleteProgram(GLuint name) {
    glDeleteProgram(name);
}

using BufferName = Object<DeleteBuffer>;
using VertexArrayName = Object<DeleteVertexArray>;
using TextureName = Object<DeleteTexture>;
using FramebufferName = Object<DeleteFramebuffer>;
using RenderbufferName = Object<DeleteRenderbuffer>;
using ShaderName = Object<DeleteShader>;
using ProgramName = Object<DeleteProgram>;

} // namespace pelmora::gl
