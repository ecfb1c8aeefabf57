#pragma once

#include "engine/core/Component.h"
#include "engine/core/Shapes.h"
#include "engine/render/Material.h"

namespace qs {

struct DrawQueue;
class MeshRenderer;

/// The base of every component that is drawn. Without a GPU it only holds its fields.
class Renderer : public Component {
public:
    static const std::vector<Renderer*>& AllEnabled();

    Materials materials;  ///< One for each slot; others may share them.
    bool castShadows = true;

    /// The slot's material, first replaced by an instance that no other renderer has.
    MaterialPtr OwnMaterial(std::size_t slot = 0);
    Materials& OwnMaterials();

    /// Whether it lies in the view of any enabled camera.
    bool IsVisible() const;

    virtual Bounds WorldBounds() const = 0;
    virtual void Draw(DrawQueue& queue) = 0;

    /// Itself, when it may be merged with its neighbours.
    virtual const MeshRenderer* AsStatic() const { return nullptr; }

    /// Its LodGroup leaves it out of the view that is being drawn.
    bool IsLeftOut() const { return leftOut_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LodGroup;

    Materials own_;
    std::size_t placeInList_ = 0;
    bool leftOut_ = false;
};

/// Reports when the renderer of its object comes into the view of any camera, and when it has left them all.
class VisibilityWatcher : public Component {
public:
    Event<bool> onVisibilityChanged;

private:
    void OnLateFrame() override;

    bool visible_ = false;
};

}  // namespace qs
