#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/Picture.h"

namespace qs {

/// Placed models, as a binary glTF file holds them: meshes with their colours, glow and slots, and materials
/// without textures or named properties. Reading and writing need no peer, so a worker thread may do them.
struct ModelPackage {
    struct Part {
        std::string name;
        Model model;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one;
    };

    /// Throws std::runtime_error, with the reason, at what is broken. Never opens another file.
    static ModelPackage FromGlb(std::string_view bytes);

    /// A model that several parts share is written once.
    std::string ToGlb() const;

    /// Adds each part as static scenery.
    void AddTo(SceneObject& parent) const;

    std::vector<Part> parts;
};

}  // namespace qs
