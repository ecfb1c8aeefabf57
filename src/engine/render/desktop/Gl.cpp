/*
 * Wraps the GL calls that make shaders, buffers, textures and framebuffers. Program compiles two
 * stages with a shared prelude and looks up uniforms by the address of their names. Target builds
 * its framebuffer in one of three forms: multisampled, readable as textures, or depth alone for
 * shadows. Most functions work on whatever is bound at the time, and both Target constructors
 * leave their framebuffer bound, so callers must bind their own again.
 */
#include "engine/render/desktop/Gl.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace qs::gl {
namespace {

void AttachStage(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // GLSL wants the version line first, so the prelude follows it. A prelude of "#define BLUR"
    // thus switches on the #ifdef BLUR parts.
    const std::string text = Format("#version 330 core\n{}\n{}", prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> reason{};
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    glAttachShader(program, shader);
    // An attached shader is merely marked here; GL frees it when the program goes.
    glDeleteShader(shader);
    if (!compiled) throw StartupError(Format("The GL driver refused a shader: {}", reason.data()));
}

}  // namespace

// GL reserves a name here and makes the object when it is first bound.
GLuint Generate(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &name);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
        case Kind::Texture: return glDeleteTextures(1, &name);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    }
}

Program::Program(std::string_view prelude, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram()) {
    AttachStage(name_, GL_VERTEX_SHADER, prelude, vertexSource);
    AttachStage(name_, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    throw StartupError(Format("The GL driver refused a program: {}", reason.data()));
}

GLint Program::Location(const char* uniform) {
    const auto [entry, isNew] = locations_.try_emplace(uniform);
    // A uniform that the program lacks gives -1, which is remembered too. GL ignores a value set
    // at -1, so variants of one source can be given the same uniforms.
    if (isNew) entry->second = glGetUniformLocation(name_, uniform);
    return entry->second;
}

void Attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Anything but floats is normalised, so a byte of 255 reads as 1. The call also records the
    // buffer now bound to GL_ARRAY_BUFFER, which must therefore be bound before.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

void Sampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

Target::Target(int width, int height, int samples) : width(width), height(height), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Renderbuffers cannot be sampled in a shader, so a multisampled picture has to be blitted to
    // another target before it is read. In this form the colour and depth textures keep their
    // names but get no storage.
    if (samples > 1) {
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(sampledColour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(sampledDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    } else {
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps. There are none here, and without this the
        // texture would be incomplete and could not be read.
        Sampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glBindTexture(GL_TEXTURE_2D, depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Comparing stays off, so a shader reads the depth itself, as FinishPass does.
        Sampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    }
    // New storage holds undefined contents. Depth is not cleared here, so whoever tests against it
    // must clear it first.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Target::Target(int size, ForShadows) : width(size), height(size), samples(1) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    Sampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // A lookup gives the outcome of a comparison instead of the depth, and linear filtering may
    // then blend neighbouring outcomes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    constexpr GLenum none = GL_NONE;
    // With no colour attached, a GL 3.3 framebuffer is incomplete until its draw and read buffers
    // are set to none.
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

}  // namespace qs::gl
