#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Gpu.h"

namespace qs {

/// A GL 3.3 core context and what it draws on.
class GlSurface {
public:
    virtual ~GlSurface() = default;

    virtual void MakeCurrent() = 0;
    /// The driver's entry for a GL function, by its name.
    virtual void* DriverFunction(const char* name) = 0;
    virtual Vector2 Size() const = 0;

    /// Nobody sees an offscreen surface, and it cannot be resized: the renderer draws beside it.
    virtual bool IsOffscreen() const = 0;
};

/// The surface must outlive the renderer.
std::shared_ptr<Gpu> MakeGlRenderer(GlSurface& surface);

}  // namespace qs
