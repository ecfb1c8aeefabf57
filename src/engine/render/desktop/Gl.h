#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <epoxy/gl.h>

#include "engine/core/Colour.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Vector2.h"

/// Owners of GL's objects. Each is made and destroyed while its context is current.
namespace qs::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

GLuint Generate(Kind kind);
void Delete(Kind kind, GLuint name);

template <Kind kind>
class Name {
public:
    Name() : name_(Generate(kind)) {}
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() {
        if (name_ != 0) Delete(kind, name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_;
};

using Buffer = Name<Kind::Buffer>;
using VertexArray = Name<Kind::VertexArray>;
using Texture = Name<Kind::Texture>;
using Framebuffer = Name<Kind::Framebuffer>;
using Renderbuffer = Name<Kind::Renderbuffer>;

class Program {
public:
    /// `prelude` goes before both stages. Throws when they do not compile.
    Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }

    /// A uniform is remembered by the address of its name, which must be a literal.
    GLint Location(const char* uniform);

    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vector2 v) { glUniform2f(Location(uniform), v.x, v.y); }
    void Set(const char* uniform, Vector3 v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
    void Set(const char* uniform, Colour c) { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
    void Set(const char* uniform, const Matrix4& matrix) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, matrix.m.data());
    }

private:
    GLuint name_;
    std::unordered_map<const void*, GLint> locations_;
};

/// Describes an attribute of the bound vertex array, in the bound buffer. Bytes are read as 0 to 1.
void Attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Sets how the bound texture is read.
void Sampling(GLint minify, GLint magnify, GLint wrap);

void Switch(GLenum feature, bool on);

/// Replaces the whole of a buffer, which stays bound.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(list.size() * sizeof list[0]), list.data(), usage);
}

inline void DrawTriangles(std::size_t firstIndex, std::size_t count) {
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

/// Colour and depth to draw into. Both can be read as textures unless there are several samples to a pixel.
struct Target {
    struct ForShadows {};

    Target(int width, int height, int samples = 1);

    /// A square of depth alone, which is read by comparing.
    Target(int size, ForShadows);

    int width;
    int height;
    int samples;
    Framebuffer framebuffer;
    Texture colour;
    Texture depth;
    Renderbuffer sampledColour;
    Renderbuffer sampledDepth;
};

}  // namespace qs::gl
