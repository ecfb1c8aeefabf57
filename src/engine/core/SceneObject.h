#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Matrix4.h"

namespace qs {

class Component;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// For what must follow an object without looking at it every frame.
class MoveWatcher {
public:
    /// The object or a parent is being moved, turned or scaled. Only take note: this is not called again
    /// until the object's place in the world has been read.
    virtual void OnMoved() = 0;

protected:
    ~MoveWatcher() = default;
};

/// A named node of the scene: a place in space, children, and components. The scene owns it.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerWithChildren(int layer);

    // Life

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Removes it and its children at the end of the frame.
    void Destroy();

    /// Runs the closing hooks and empties every Ref at once; the memory lasts until the end of the frame.
    void DestroyNow();

    /// Lets a root object survive scene loads.
    void KeepOnSceneLoad(bool keep = true) { keptOnSceneLoad_ = keep; }

    // Hierarchy

    SceneObject& AddChild(std::string childName, Vector3 localPosition = {});
    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, Keep keep = Keep::World);

    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }

    /// The first descendant of that name, at any depth, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components

    /// Outside a scene build or a template, OnCreate and OnEnable have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// In the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like Find, but a missing component throws.
    template <class T>
    T& Get() const {
        T* match = Find<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// Looks at this object, then upwards.
    template <class T>
    T* FindInParents() const {
        if (T* match = Find<T>()) return match;
        return parent_ ? parent_->FindInParents<T>() : nullptr;
    }

    /// Looks at this object, then downwards, depth first.
    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Find<T>()) return match;
        for (const SceneObject* child : children_) {
            if (!child->active_ && inactive == Inactive::Skip) continue;
            if (T* match = child->FindInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        VisitComponents(inactive, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    // Placement, relative to the parent

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // Placement, in the world

    Vector3 Position() const { return World().matrix.Column(3); }
    Quaternion Rotation() const { return World().rotation; }
    /// Exact unless a parent is both rotated and unevenly scaled.
    Vector3 WorldScale() const { return World().scale; }
    const Matrix4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void LookAt(Vector3 point) { SetRotation(Quaternion::LookRotation(point - Position())); }

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Changes whenever the object or one of its parents has moved, turned or been scaled.
    unsigned PlacementVersion() const { return World().version; }

    /// A watcher must leave before it is destroyed.
    void AddWatcher(MoveWatcher& watcher) { watchers_.push_back(&watcher); }
    void RemoveWatcher(MoveWatcher& watcher) { std::erase(watchers_, &watcher); }

private:
    friend class Component;
    friend class Scene;

    struct WorldPlacement {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
        unsigned version = 0;
    };

    SceneObject() = default;

    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    void VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<SceneObject*>& Siblings() const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void Bury();

    const WorldPlacement& World() const {
        if (worldIsStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    void MarkMoved();

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<MoveWatcher*> watchers_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    mutable WorldPlacement world_;
    mutable bool worldIsStale_ = true;
    int layer_ = defaultLayer;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool keptOnSceneLoad_ = false;
    bool closing_ = false;
};

}  // namespace qs
