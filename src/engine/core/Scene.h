#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace qs {

/// Fills a fresh object with children and components; the recipe of something made many times.
using Template = std::function<void(SceneObject& root)>;

/// A new empty object. It starts on its parent's layer.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// Builds a template, and only then runs the hooks of its components.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);

/// The same, placed in the world before its hooks run.
SceneObject& Instantiate(const Template& recipe, Pose pose, SceneObject* parent = nullptr);

/// Runs `build`, and only then the hooks of the components that it added. Builds may nest.
void Build(const std::function<void()>& build);

/// Every object of a peer, and the named scenes that it can load. Reached as `Service<Scene>()`.
class Scene {
public:
    enum class Hook { PhysicsStep, Frame, LateFrame };

    /// With the scene's name, after OnEnable and before OnStart of its components.
    static inline StaticEvent<const std::string&> OnLoaded;

    ~Scene();

    void Register(std::string name, std::function<void()> build);

    /// At the end of the frame, destroys every root that is not kept and builds the named scene.
    void Load(std::string name);

    /// The same by the order of registration.
    void Load(int index) { Load(names_.at(index)); }

    /// The same at once; only between frames. What the build throws reaches the caller.
    void LoadNow(const std::string& name);

    bool IsLoading() const { return nextScene_.has_value(); }
    const std::string& Name() const { return name_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    friend class Component;
    friend class Peer;
    friend class SceneObject;
    friend SceneObject& CreateObject(std::string name, SceneObject* parent);
    friend void Build(const std::function<void()>& build);

    SceneObject& Create(std::string name, SceneObject* parent);
    void Admit(Component& component);
    void FinishBuild();
    static void Wake(const std::vector<Component*>& components);
    void Enlist(Component& component);
    void StartNewComponents();
    void RunHook(Hook hook);
    void Bury(SceneObject& object);
    void DestroyDoomed();
    void DestroyRoots(bool keptOnesToo);
    void EndFrame();
    void Close();

    std::map<std::string, std::function<void()>> builders_;
    std::vector<std::string> names_;
    std::string name_;
    std::optional<std::string> nextScene_;

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> beingBuilt_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, 3> hooked_;

    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;

    /// Destroyed, but perhaps still on the call stack: freed at the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
};

/// The first T on an active object. It walks the scene, so keep the result.
template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* root : Service<Scene>().Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        if (T* match = root->FindInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    for (const SceneObject* root : Service<Scene>().Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip) continue;
        for (T* match : root->FindAllInChildren<T>(inactive)) matches.push_back(match);
    }
    return matches;
}

/// The first object of that name, active or not.
SceneObject* FindObject(std::string_view name);

}  // namespace qs
