#include "campus/world/Props.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "npc/behaviour/NPCControl.h"
#include "screens/journal/UIJournal.h"
#include "support/game/OpenDay.h"
#include "world/interactables/Finds.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"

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

/// Past a wall, a room or a building's side of it is out of sight; anything smaller, such as a board or a
/// stall, only stands in the way.
bool IsWall(const Collider& collider) {
    const Vector3 size = collider.WorldBounds().Size();
    return std::max(size.x, size.z) > 3;
}

/// What hides the aim from the eye: the first thing smaller than a wall, or nothing when a wall or nothing
/// is in the way. Trunks and posts are thin enough to look past.
const Collider* Hiding(Vector3 eye, Vector3 aim, const SceneObject& thing) {
    const Vector3 towards = (aim - eye).Normalized();
    const Collider* hiding = nullptr;
    for (float passed = 0; passed < Distance(eye, aim);) {
        const auto hit =
            Physics::SphereCast({eye + towards * passed, towards}, pointerRadius, Distance(eye, aim) - passed,
                                MaskOf(defaultLayer), TriggerRule::Ignore);
        if (!hit) break;
        if (IsWall(*hit->collider)) return nullptr;
        const Vector3 size = hit->collider->WorldBounds().Size();
        if (!hiding && std::max(size.x, size.z) >= 0.5F && UserOf(*hit->collider) != &thing)
            hiding = hit->collider;
        passed += hit->distance + pointerRadius;
    }
    return hiding;
}

/// Coffees, pot plants and the finds on stands.
std::vector<const SceneObject*> Pickups() {
    std::vector<const SceneObject*> pickups;
    for (const auto* coffee : FindAllInScene<Interactable_OpenDayCoffee>())
        pickups.push_back(&coffee->object());
    for (const auto* plant : FindAllInScene<Interactable_PotPlant>()) pickups.push_back(&plant->object());
    for (const auto* find : FindAllInScene<Interactable>()) {
        const bool isOnStand =
            dynamic_cast<const Interactable_Item*>(find) || dynamic_cast<const Interactable_Wardrobe*>(find);
        if (isOnStand && !find->customInteractable) pickups.push_back(&find->object());
    }
    return pickups;
}

TEST(Pickups, EachCanBeClickedFromEverySideWithNothingElseInTheWay) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.Pass(2s);
    const std::vector<std::string> hidden = ann.Do([&] {
        const std::vector<const SceneObject*> pickups = Pickups();
        EXPECT_EQ(FindAllInScene<Interactable_OpenDayCoffee>().size(), 5U);
        EXPECT_EQ(FindAllInScene<Interactable_PotPlant>().size(), 8U);
        EXPECT_EQ(pickups.size(), 5U + 8U + 13U);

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
                                        MaskOf(defaultLayer), TriggerRule::Ignore) &&
                    !Hiding(eye, aim, *pickup))
                    continue;
                const auto hit =
                    Physics::SphereCast({eye, towards.Normalized()}, pointerRadius, towards.Length(),
                                        MaskOf(propLayer, NPCControl::npcLayer));
                const SceneObject* user = hit ? UserOf(*hit->collider) : nullptr;
                if (user && user != pickup)
                    faults.push_back(Format("{} at {} from {} degrees: {}", pickup->name,
                                            pickup->Position().ToText(), heading, user->name));
                else if (const Collider* solid = Hiding(eye, aim, *pickup))
                    faults.push_back(Format("{} at {} from {} degrees: behind {} at {}", pickup->name,
                                            pickup->Position().ToText(), heading,
                                            UserOf(*solid) ? UserOf(*solid)->name : solid->object().name,
                                            solid->object().Position().ToText()));
            }
        }
        return faults;
    });
    EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST(Pickups, ACoffeeShowsItsStickerInThePassportAsItGoes) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const SceneObject& coffee = *ann.Do([] { return Ref(FindObject("Gallery's coffee")); });
    ann.Teleport(coffee.Position() + Vector3{1, 0, 0});
    ann.ClickAt(coffee.Position() + Vector3::up * 0.5F);
    day.Pass(2s);
    EXPECT_TRUE(ann.The<UIJournal>().canvas->IsEnabled());
    EXPECT_THAT(ann.VisibleText(), testing::HasSubstr("Passport"));
}

}  // namespace
}  // namespace qs
