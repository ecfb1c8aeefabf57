/*
 * Turns four sets of numbers into NPC templates: Register gives the network a builder for a kind,
 * and BuildNpc runs it on an empty root whenever the network makes one. The networked, moving and
 * talking parts go on first and exist on all peers, while the marker, the shadow and the model are
 * left out on a dedicated server. The parts find one another through references set during the
 * build, so a component must be added before the step that looks it up.
 */
#include "campus/npc/NpcTemplates.h"

#include "campus/GroundPlan.h"
#include "campus/figure/Figure.h"
#include "campus/npc/Creatures.h"
#include "campus/npc/QuestCardLayouts.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/PathFollower.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/quest_ui/UIQuestMarker.h"
#include "npc/registry/NPCProfile.h"
#include "player/camera/Hoverable.h"

namespace qs {

namespace {

// The network keeps a reference to a Kind inside its builder, so a Kind must live as long as the
// program, as the constants below do.
struct Kind {
    const char* name;
    float height;
    float speed;                                 ///< Metres a second.
    float range;                                 ///< Of one walk.
    plan::Place home;                            ///< Where it stays if it roams freely.
    Animator& (*buildModel)(SceneObject& root);  ///< Null for a person.
};

constexpr Kind person{"NPC", 1.3F, 1.2F, 2.5F, plan::island, nullptr};
constexpr Kind duck{"NPC Duck", 0.75F, 1.3F, 3, plan::pond, BuildDuck};
constexpr Kind goose{"NPC Goose", 1.15F, 1.5F, 2.5F, plan::pond, BuildGoose};
constexpr Kind ghost{"NPC Ghost", 1.5F, 9, 5, plan::island, BuildGhost};

// The controller has one state for a faction, named by the same flag that triggers it. Any state
// can give way to it, and with no fade the colour changes at once.
AnimatorControllerPtr MarkerController() {
    auto controller = std::make_shared<AnimatorController>();
    for (const Faction faction : {Faction::general, Faction::creativeTech, Faction::filmArts,
                                  Faction::visualCommunication, Faction::animationArts}) {
        const char* flag = UIQuestMarker::FlagOf(faction);
        controller->State(flag, AnimationClip::Loop(2.4F)
                                    .Move("Sign", [](float t) { return Vector3::up * 0.06F * Wave(t, 2); })
                                    .Turn("Sign", [](float t) { return Vector3::up * 360 * t; })
                                    .Tint("Colour", QuestColour(faction)));
        controller->FromAny(flag, {When::True(flag)}, {.fade = 0});
    }
    return controller;
}

/// An exclamation mark that spins over the head.
UIQuestMarker& BuildMarker(SceneObject& holder) {
    // The controller and the mesh are made for the first marker and shared by the later ones. The
    // material is made anew for each sign, because the animator writes the faculty's colour into
    // it; a shared one would recolour the markers of other NPCs too.
    static const AnimatorControllerPtr controller = MarkerController();
    static const MeshPtr mesh =
        MeshBuilder()
            .Paint(Colour::white)
            .Glow(0.65F)
            .Lathe({{0, 0.2F}, {0.05F, 0.2F}, {0.125F, 0.55F}, {0.08F, 0.63F}, {0, 0.63F}}, 4)
            .At({0, 0.07F, 0})
            .Ico(0.08F, 0)
            .Build();
    SceneObject& marker = holder.AddChild("Marker");
    auto& sign = marker.AddChild("Sign").Add<MeshRenderer>(mesh, Materials{Material::Lit()});
    sign.castShadows = false;
    auto& animator = marker.Add<Animator>(controller);
    // The names "Sign" and "Colour" must match the tracks in MarkerController, or the clip has
    // nothing to move or tint.
    animator.BindColour("Colour", {sign, [&sign](Colour colour) { sign.materials[0]->colour = colour; }});
    marker.SetActive(false);

    // This component goes on the holder, which stays active, and not on the marker that was just
    // switched off.
    auto& questMarker = holder.Add<UIQuestMarker>();
    questMarker.animator = animator;
    return questMarker;
}

// Dresses a person. It looks up the profile and the dialogue chain on the root, so both must be
// there already, and it is the one place where an NPC's OnNPCLoaded is joined to its control.
void AddFigure(SceneObject& root, NPCControl& control) {
    const Figure figure = BuildFigure(root, FigureRole::Npc);
    root.Get<NPCProfile>()._mesh = figure.mesh;
    control._anim = figure.animator;
    control.children.emplace_back(figure.model);
    control.LODGroup = root.Add<LodGroup>();
    control.LODGroup->levels = {{.renderers = {figure.mesh}}};
    root.Get<NPCDialogueChain>().OnNPCLoaded.Join(control, &NPCControl::NPCLoaded);
}

void BuildNpc(SceneObject& root, const Kind& kind) {
    root.tag = "NPC";
    root.SetLayer(NPCControl::npcLayer);
    root.SetPosition(plan::nooks[5].position);  // For a row of the sheet that names no place.
    root.Add<NetworkIdentity>();
    root.Add<NetworkTransform>();
    root.Add<RigidBody>().kinematic = true;
    root.Add<PathFollower>().maxSpeed = kind.speed;
    root.Add<Hoverable>().hoverOffset = Vector3::up * kind.height;
    root.Add<NPCProfile>()._npcType =
        kind.buildModel ? NPCProfile::NPCType::CustomNPC : NPCProfile::NPCType::Tobble;
    auto& chain = root.Add<NPCDialogueChain>();

    auto& control = root.Add<NPCControl>();
    control.minMaxRange = kind.range;
    // The bounds are 4 m shorter than the home both ways along the ground: a home of 20 by 14
    // gives 16 by 10. A home must therefore be larger than 4 m each way.
    control.roamingBounds = Bounds::Around(kind.home.centre, {kind.home.size.x - 4, 4, kind.home.size.y - 4});

    // It shrinks with the model, so that an NPC on a hidden floor does not catch the pointer.
    SceneObject& body = root.AddChild("Body");
    // Raising the capsule by half its height puts its foot at the root's origin: the duck, 0.75 m
    // tall, has its centre at 0.375 m.
    body.Add<CapsuleCollider>(0.37F, kind.height, Vector3::up * kind.height / 2);
    control.children.emplace_back(body);
    // From here on everything is for the eye. On a dedicated server the marker, the animator and
    // the LOD group stay unset, so code that runs there must not count on them.
    if (QSNetworkManager::dedicatedServer) return;

    body.Add<BlobShadow>(0.4F);
    // Hung on the body, the marker shrinks along with it. It sits 0.25 m above the head, which is
    // 1 m up for the duck.
    chain.questMarker = BuildMarker(body.AddChild("Quest marker", Vector3::up * (kind.height + 0.25F)));
    if (kind.buildModel) {
        control._anim = kind.buildModel(body);
    } else {
        AddFigure(root, control);
    }
}

// Returns the name under which the template was registered, so that the manager's name and the
// network's cannot differ.
std::string Register(const Kind& kind) {
    Network::RegisterTemplate(kind.name, [&kind](SceneObject& root) { BuildNpc(root, kind); });
    return kind.name;
}

}  // namespace

void RegisterNpcTemplates(NPCManager& manager) {
    manager.npcTemplate = Register(person);
    manager.npcDuckTemplate = Register(duck);
    manager.npcGooseTemplate = Register(goose);
    manager.npcGhostTemplate = Register(ghost);

    // Paths do not go round NPCs, so avatars and cars pass through them.
    constexpr int avatarLayer = 10;
    constexpr int drivenCarLayer = 18;
    // The two numbers above must equal the layers that avatars and driven cars are put on. Only
    // these two pairs are switched off; the NPC layer keeps its other collisions.
    Physics::SetLayersCollide(NPCControl::npcLayer, avatarLayer, false);
    Physics::SetLayersCollide(NPCControl::npcLayer, drivenCarLayer, false);
}

}  // namespace qs
