/*
 * Carries components from building through waking, starting and frame hooks to burial. New
 * components gather in beingBuilt_ until the outermost Build ends and then wake as one batch;
 * Enlist puts a component on the lists that RunHook works through. Destruction goes in steps:
 * requests queue up, DestroyDoomed closes what they name, and EndFrame frees the memory, so a hook
 * still on the call stack keeps a valid object. Hooks may change these lists at any time, which is
 * why they are swapped out before being walked.
 */
#include "engine/core/Scene.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace qs {

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return Service<Scene>().Create(std::move(name), parent);
}

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) {
    SceneObject& root = CreateObject("Object", parent);
    Build([&] { recipe(root); });
    return root;
}

SceneObject& Instantiate(const Template& recipe, Pose pose, SceneObject* parent) {
    // Placing the root inside the recipe keeps it within the build; done after Instantiate
    // returned, it could come after the first hooks.
    const auto placed = [&](SceneObject& root) {
        recipe(root);
        root.SetPosition(pose.position);
        root.SetRotation(pose.rotation);
    };
    return Instantiate(placed, parent);
}

// Only the outermost call wakes anything: a nested one takes the depth from 2 to 1 and leaves its
// components to its caller. The depth is back at 0 before FinishBuild, so a component that a hook
// adds is admitted at once.
void Build(const std::function<void()>& build) {
    Scene& scene = Service<Scene>();
    ++scene.buildDepth_;
    try {
        build();
    } catch (...) {
        if (--scene.buildDepth_ == 0) scene.beingBuilt_.clear();  // Half-filled components never wake.
        throw;
    }
    if (--scene.buildDepth_ == 0) scene.FinishBuild();
}

SceneObject* FindObject(std::string_view name) {
    for (SceneObject* root : Service<Scene>().Roots()) {
        if (root->name == name) return root;
        if (SceneObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
}

Scene::~Scene() = default;

void Scene::Register(std::string name, std::function<void()> build) {
    names_.push_back(name);
    builders_[std::move(name)] = std::move(build);
}

void Scene::Load(std::string name) { nextScene_ = std::move(name); }

// The name is checked before anything is destroyed, so an unknown one leaves the present scene as
// it was.
void Scene::LoadNow(const std::string& name) {
    const auto builder = builders_.find(name);
    if (builder == builders_.end()) throw std::runtime_error(fmt::format("there is no scene '{}'", name));
    DestroyRoots(false);
    name_ = builder->first;
    Build(builder->second);
    OnLoaded.Raise(name_);
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    if (parent && parent->IsDestroyed()) ThrowEmpty("a child was added to a destroyed object");
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    objects_.emplace(&object, std::move(owned));
    object.name = std::move(name);
    object.parent_ = parent;
    // Siblings() goes by parent_, so the parent must be set first, or a child would land among the
    // roots.
    object.Siblings().push_back(&object);
    if (parent) {
        object.layer_ = parent->layer_;
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

void Scene::Admit(Component& component) {
    beingBuilt_.emplace_back(component);
    if (buildDepth_ == 0) FinishBuild();
}

void Scene::FinishBuild() {
    std::vector<Component*> built;
    for (Component* component : std::exchange(beingBuilt_, {})) {
        if (!component) continue;
        component->built_ = true;
        built.push_back(component);
    }
    Wake(built);
}

// Two passes, so that the whole batch has been through CreateIfDue before the first UpdateAwake.
void Scene::Wake(const std::vector<Component*>& components) {
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->UpdateAwake();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (std::size_t hook = 0; hook < hooked_.size(); ++hook) {
        auto& state = component.hooks_[hook];
        // The listed flag keeps a component that is enlisted again from entering the list twice
        // and running its hook twice a frame.
        if (state.wanted && !std::exchange(state.listed, true)) hooked_[hook].emplace_back(component);
    }
}

void Scene::StartNewComponents() {
    // Starting a component may enlist others; the loop starts those too before the hook runs.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            if (component) component->StartIfDue();
        }
    }
}

void Scene::RunHook(Hook hook) {
    static constexpr std::array names{"OnPhysicsStep", "OnFrame", "OnLateFrame"};
    static constexpr std::array methods{&Component::OnPhysicsStep, &Component::OnFrame,
                                        &Component::OnLateFrame};
    const auto index = std::size_t(hook);
    StartNewComponents();

    auto& list = hooked_[index];
    // Components enlisted during the run wait for the next one. The loop goes by index because
    // such additions may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && component->awake_ && component->started_)
            component->Call(names[index], methods[index]);
    }
    // Sleeping components leave only now, when no loop is using the list. Clearing listed lets
    // Enlist add them again.
    std::erase_if(list, [index](Component* component) {
        if (!component) return true;
        auto& state = component->hooks_[index];
        state.listed = state.wanted && component->awake_;
        return !state.listed;
    });
}

void Scene::Bury(SceneObject& object) {
    if (auto node = objects_.extract(&object)) buriedObjects_.push_back(std::move(node.mapped()));
}

void Scene::DestroyDoomed() {
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (component) component->DestroyNow();
        }
        for (SceneObject* object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Scene::DestroyRoots(bool keptOnesToo) {
    // Last first: what was built later leans on the managers that were built before it.
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) {
        // Destroy only queues the root, so roots_ does not change under the iterator;
        // DestroyDoomed unlinks it afterwards.
        if (keptOnesToo || !(*root)->keptOnSceneLoad_) (*root)->Destroy();
    }
    DestroyDoomed();
}

void Scene::EndFrame() {
    DestroyDoomed();
    // The request is taken out first, so a Load called during this load stays for the next frame's
    // end.
    if (const auto next = std::exchange(nextScene_, std::nullopt)) {
        try {
            LoadNow(*next);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            Application::Quit(1);  // Half a scene is of no use.
        }
    }
    std::exchange(buriedComponents_, {});
    std::exchange(buriedObjects_, {});
}

// Closing hooks may create new roots, so it repeats until none are left. Dropping the request
// keeps EndFrame from loading another scene.
void Scene::Close() {
    while (!roots_.empty()) DestroyRoots(true);
    nextScene_.reset();
    builders_.clear();
    EndFrame();
}

}  // namespace qs
