#include "campus/world/Props.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "npc/behaviour/NPCControl.h"
#include "support/game/OpenDay.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"

namespace qs {
namespace {

/// Where the orbit camera looks from at a thing that a visitor stands about 2 m away from.
constexpr float cameraDistance = 8;
constexpr float cameraHeight = 2.95F;
constexpr float pointerRadius = 0.1F;

/// The thing that a click on this collider would use: the nearest object up its tree with an interactable.
const SceneObject* UserOf(const Collider& collider) {
    for (const SceneObject* object = &collider.object(); object; object = object->Parent()) {
        if (object->Find<IInteractable>()) return object;
    }
    return nullptr;
}

Vector3 SeenCentre(const SceneObject& thing) {
    std::optional<Bounds> seen;
    for (const Renderer* renderer : thing.FindAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.Size() == Vector3{}) continue;
        if (!seen) seen = bounds;
        seen->Include(bounds.min);
        seen->Include(bounds.max);
    }
    return seen ? seen->Centre() : thing.Position() + Vector3::up * 0.5F;
}

TEST(Pickups, EachCoffeeCanBeClickedFromEverySideWithoutAnotherThingsTargetInTheWay) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.Pass(2s);
    const std::vector<std::string> hidden = ann.Do([&] {
        std::vector<const SceneObject*> pickups;
        for (const auto* coffee : FindAllInScene<Interactable_OpenDayCoffee>())
            pickups.push_back(&coffee->object());
        EXPECT_EQ(pickups.size(), 5U);

        std::vector<std::string> faults;
        for (const SceneObject* pickup : pickups) {
            const Vector3 aim = SeenCentre(*pickup);
            for (float heading = 0; heading < 360; heading += 15) {
                const Vector3 eye =
                    (pickup->Position() + Quaternion::Yaw(heading) * Vector3::forward * cameraDistance)
                        .WithY(pickup->Position().y + cameraHeight);
                const Vector3 towards = aim - eye;
                // The camera comes no further than a wall lets it, and a thing behind one is out of sight.
                if (Physics::SphereCast({aim, -towards.Normalized()}, pointerRadius, towards.Length(),
                                        MaskOf(defaultLayer), TriggerRule::Ignore))
                    continue;
                const auto hit =
                    Physics::SphereCast({eye, towards.Normalized()}, pointerRadius, towards.Length(),
                                        MaskOf(propLayer, NPCControl::npcLayer));
                const SceneObject* user = hit ? UserOf(*hit->collider) : nullptr;
                if (user && user != pickup)
                    faults.push_back(Format("{} from {} degrees: {}", pickup->name, heading, user->name));
            }
        }
        return faults;
    });
    EXPECT_THAT(hidden, testing::IsEmpty());
}

}  // namespace
}  // namespace qs
