/*
 * Lets objects adapt to the network role as they come to life: one component raises an event on a
 * pure client, the other strips visuals on a pure server. Any other mode triggers neither.
 */
#include "foundation/network/RoleSwitches.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {
namespace {

bool RunsAs(NetworkMode mode) {
    // Without a manager both roles are false, so nothing is raised or stripped.
    return QSNetworkManager::singleton && QSNetworkManager::singleton->Mode() == mode;
}

template <class T>
void DestroyAllIn(const SceneObject& root) {
    for (T* component : root.FindAllInChildren<T>(Inactive::Include)) component->Destroy();
}

}  // namespace

void ActivateForClient::RaiseAt(StartMode moment) {
    if (moment == startMode && RunsAs(NetworkMode::ClientOnly)) OnClientActive.Raise();
}

void DisableOnServer::OnCreate() {
    if (!RunsAs(NetworkMode::ServerOnly)) return;
    for (const Ref<Component>& component : disableOnServer) component->SetEnabled(false);
    for (const Ref<SceneObject>& root : disableChildMeshesOnServer) {
        DestroyAllIn<Text>(*root);
        DestroyAllIn<MeshRenderer>(*root);
    }
    // The exchange empties the member before the first Destroy, so the loop walks a list that
    // belongs to it alone.
    for (const Ref<SceneObject>& doomed : std::exchange(disableGOOnServer, {})) doomed->Destroy();
    OnIsServer.Raise();
}

}  // namespace qs
