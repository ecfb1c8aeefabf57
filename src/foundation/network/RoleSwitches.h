#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Raises its event at the chosen moment, if a client is running by then.
class ActivateForClient : public Component {
public:
    enum class StartMode { Created, Started, Enabled };

    StartMode startMode = StartMode::Created;
    Event<> OnClientActive;

private:
    void OnCreate() override { RaiseAt(StartMode::Created); }
    void OnStart() override { RaiseAt(StartMode::Started); }
    void OnEnable() override { RaiseAt(StartMode::Enabled); }
    void RaiseAt(StartMode moment);
};

/// Strips what is only there to be seen from an object created on a running server. That server has no
/// sound device and no sky to silence or clear.
class DisableOnServer : public Component {
public:
    std::vector<Ref<Component>> disableOnServer;
    std::vector<Ref<SceneObject>> disableGOOnServer;           ///< Destroyed.
    std::vector<Ref<SceneObject>> disableChildMeshesOnServer;  ///< Lose their texts and meshes, at any depth.
    Event<> OnIsServer;

private:
    void OnCreate() override;
};

}  // namespace qs
