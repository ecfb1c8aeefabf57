#pragma once

#include <memory>

#include "engine/render/desktop/Gl.h"

/// The one shader of all meshes and effects. Each mix of features is a program of its own, because a software
/// rasteriser pays for every instruction whether a branch takes it or not.
namespace qs::SurfaceShader {

enum Feature : unsigned {
    DepthOnly = 1 << 0,
    Placed = 1 << 1,
    OneBone = 1 << 2,
    TwoBones = 1 << 3,
    Palette = 1 << 4,
    Lowered = 1 << 5,
    Textured = 1 << 6,
    SeeThrough = 1 << 7,
    Shadowed = 1 << 8,
    SoftShadows = 1 << 9,
    Lamps = 1 << 10,
    Ring = 1 << 11,
    Swirl = 1 << 12,
    HeightFog = 1 << 13,
    Instanced = 1 << 14,  ///< Placed and painted by each instance's part of `instances`.
};

constexpr std::size_t paletteSize = 12;
constexpr std::size_t mostLamps = 16;
/// Of each instance, `instances` holds three rows of its placement, and then its palette or its tint and
/// glows.
constexpr std::size_t instanceVectors = 180;

std::unique_ptr<gl::Program> Compile(unsigned features);

}  // namespace qs::SurfaceShader
