/*
 * Moves a component through creation, enabling, starting and closing, calling each hook when its
 * conditions are met. Whether it is awake is worked out afresh from its flags and its object's
 * state, and only a change calls a hook. Flags are set before their hook runs, so a hook that
 * comes back here does not run twice.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace qs {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateAwake();
}

void Component::Destroy() { Service<Scene>().doomedComponents_.emplace_back(this); }

void Component::DestroyNow() {
    if (closing_) return;
    Close();
    EndLife();
    object_->Release(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (closing_) return {};
    if (!object_->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while '{}' is inactive", TypeName(typeid(*this)),
                     object_->name);
        return {};
    }
    return Service<Scheduler>().Start(std::move(routine), routines_.Token(), typeid(*this));
}

void Component::CreateIfDue() {
    if (created_ || !built_ || closing_ || !object_->IsActiveInHierarchy()) return;
    created_ = true;
    Call("OnCreate", &Component::OnCreate);
}

void Component::UpdateAwake() {
    const bool awake = created_ && enabled_ && !closing_ && object_->IsActiveInHierarchy();
    if (awake == awake_) return;
    awake_ = awake;
    // Ends what Listen joined in the last enabled span, before OnDisable runs; a new OnEnable
    // joins under a fresh token.
    enabledSpan_.Restart();
    if (awake) {
        Service<Scene>().Enlist(*this);
        Call("OnEnable", &Component::OnEnable);
    } else {
        Call("OnDisable", &Component::OnDisable);
    }
}

void Component::StartIfDue() {
    if (started_ || !awake_) return;
    started_ = true;
    Call("OnStart", &Component::OnStart);
}

void Component::Close() {
    // With closing_ set, UpdateAwake can only turn the component off, so OnDisable comes before
    // OnDestroy.
    if (std::exchange(closing_, true)) return;
    routines_.End();
    UpdateAwake();
    if (created_) Call("OnDestroy", &Component::OnDestroy);
}

void Component::Call(const char* name, void (Component::*hook)()) {
    Guarded(name, &typeid(*this), [&] { (this->*hook)(); });
}

}  // namespace qs
