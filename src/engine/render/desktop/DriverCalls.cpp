/*
 * Times GL calls by swapping the loader's function pointers for wrappers. The list of names is
 * expanded once into an Install for each function; from then on a call through the loader's
 * pointer lands in Call, which notes the time and passes on to the driver's own entry.
 */
#include "engine/render/desktop/DriverCalls.h"

#include <epoxy/gl.h>

#include "engine/core/ProcessorTime.h"

namespace qs {
namespace {

// clang-format off
/// Each GL function that the renderer calls, without its "gl".
#define QS_GL_CALLS(X) \
    X(ActiveTexture) X(AttachShader) X(BindBuffer) X(BindFramebuffer) X(BindRenderbuffer) X(BindTexture) \
    X(BindVertexArray) X(BlendFunc) X(BlitFramebuffer) X(BufferData) X(Clear) X(ClearColor) X(CompileShader) \
    X(CreateProgram) X(CreateShader) X(DeleteBuffers) X(DeleteFramebuffers) X(DeleteProgram) \
    X(DeleteRenderbuffers) X(DeleteShader) X(DeleteTextures) X(DeleteVertexArrays) X(DepthFunc) X(DepthMask) \
    X(Disable) X(DrawArrays) X(DrawBuffers) X(DrawElements) X(DrawElementsInstanced) X(Enable) \
    X(EnableVertexAttribArray) X(Flush) X(FramebufferRenderbuffer) X(FramebufferTexture2D) X(FrontFace) \
    X(GenBuffers) X(GenFramebuffers) X(GenRenderbuffers) X(GenTextures) X(GenVertexArrays) X(GenerateMipmap) \
    X(GetIntegerv) X(GetProgramInfoLog) X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetString) \
    X(GetUniformLocation) X(LinkProgram) X(PolygonOffset) X(ReadBuffer) X(ReadPixels) \
    X(RenderbufferStorageMultisample) X(Scissor) X(ShaderSource) X(TexImage2D) X(TexParameteri) \
    X(TexSubImage2D) X(Uniform1f) X(Uniform1i) X(Uniform2f) X(Uniform3f) X(Uniform4f) X(Uniform4fv) \
    X(UniformMatrix3fv) X(UniformMatrix4fv) X(UseProgram) X(VertexAttribPointer) X(Viewport)
// clang-format on

/// Stands in the place of the loader's pointer to one GL function.
template <auto* slot>
struct Marked;

// The slot's type yields the result and arguments, and the slot itself is part of the type, so two
// functions of one signature still keep separate driver pointers.
template <class Result, class... Arguments, Result (**slot)(Arguments...)>
struct Marked<slot> {
    static inline Result (*driver)(Arguments...) = nullptr;

    static Result Call(Arguments... arguments) {
        // Lives until the driver has returned, so the whole call is counted.
        const ProcessorTime::InDriver inside;
        return driver(arguments...);
    }

    static void Install(void* entry) {
        // Without an entry the loader's pointer stays and the call works unmarked. A second
        // Install changes nothing. The driver pointer is set before the slot, as Call goes through
        // it.
        if (!entry || *slot == &Call) return;
        driver = reinterpret_cast<decltype(driver)>(entry);
        *slot = &Call;
    }
};

}  // namespace

void MarkDriverCalls(const std::function<void*(const char* name)>& find) {
#define QS_MARK(name) Marked<&epoxy_gl##name>::Install(find("gl" #name));
    QS_GL_CALLS(QS_MARK)
#undef QS_MARK
}

}  // namespace qs
