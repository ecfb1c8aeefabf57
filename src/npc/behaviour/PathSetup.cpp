/*
 * Bakes or loads the navigation mesh a frame after the start, then repeats that at intervals
 * through the same LoadNow. A separate test component moves a target with the mouse.
 */
#include "npc/behaviour/PathSetup.h"

#include "engine/core/Peer.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace qs {

void ServerPathCacheFile::LoadNow() { Service<Navigation>().Bake(settings, cacheFile); }

Routine ServerPathCacheFile::LoadNextFrame() {
    co_await NextFrame();
    LoadNow();
}

Routine PathUpdateHandler::KeepUpToDate() {
    for (;;) {
        // Batching can only lengthen the wait: intervals of 5 and 20 give 20 with it and 5
        // without.
        co_await Seconds(batchUpdate ? std::max(updateInterval, batchUpdateInterval) : updateInterval);
        object().Get<ServerPathCacheFile>().LoadNow();
    }
}

void PathfindingTest::OnFrame() {
    if (Input::IsMouseButtonHeld(MouseButton::Left)) {
        const auto hit = Physics::RayCast(_camera->ScreenPointToRay(Input::PointerPosition()));
        if (hit) _target->SetPosition(hit->point);
    }
    _camera->object().LookAt(_player->Position());
}

}  // namespace qs
