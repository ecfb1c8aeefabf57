#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace qs {

/// Behaviour on a scene object. What a scene sets is a public field; the hooks are private overrides.
///
/// No hook runs before the scene or template that adds the component is completely built, so OnCreate sees
/// every field filled. An exception ends its hook with a log line.
class Component : public Object {
public:
    /// Not yet known in the constructor.
    SceneObject& object() const { return *object_; }

    /// Its own switch, whatever the state of its object.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return awake_; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();

    /// Runs its closing hooks and empties every Ref at once; the memory lasts until the end of the frame.
    void DestroyNow();

    /// Starts a routine, which runs at once up to its first wait. It ends when this component is destroyed
    /// or its object deactivated; disabling the component alone leaves it running.
    RoutineHandle Run(Routine routine);
    void StopAllRoutines() { routines_.Restart(); }

protected:
    /// Joins an event until this component is next disabled: call it from OnEnable.
    template <class AnyEvent, class Self, class Result, class... Args>
    void Listen(AnyEvent& event, Result (Self::*method)(Args...)) {
        event.Join({static_cast<Self&>(*this), method}, enabledSpan_.Token());
    }
    template <class AnyEvent, class Function>
    void Listen(AnyEvent& event, Function function) {
        event.Join({*this, std::move(function)}, enabledSpan_.Token());
    }

    /// Once, when its object is first active, enabled or not. All that were built together are created
    /// before any of them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    // A component that does not override one of these is called once, and leaves that hook's list.
    virtual void OnPhysicsStep() { hooks_[0].wanted = false; }
    virtual void OnFrame() { hooks_[1].wanted = false; }
    virtual void OnLateFrame() { hooks_[2].wanted = false; }

    void CreateIfDue();
    void UpdateAwake();
    void StartIfDue();
    void Close();
    void Call(const char* name, void (Component::*hook)());

    struct HookState {
        bool wanted = true;
        bool listed = false;
    };

    SceneObject* object_ = nullptr;
    Lifetime routines_;
    Lifetime enabledSpan_;
    std::array<HookState, 3> hooks_;  ///< In the order of Scene::Hook.
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool closing_ = false;
};

}  // namespace qs
