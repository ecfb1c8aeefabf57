/*
 * Builds the quest props of the campus: a portal that turns, a help point that holds a
 * conversation, and two exhibits that speak. Each prop goes through Place, which creates the
 * object with its model, pointer box and hover text and returns an Interactable_Event; the
 * builders then attach what a successful interaction does. The meshes are modelled in code around
 * a base at ground level and kept in static variables, so each is built once however often its
 * builder runs.
 */
#include "campus/npc/QuestProps.h"

#include "campus/GroundPlan.h"
#include "campus/npc/DialogueCatalogue.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "foundation/ui/UIManager.h"
#include "npc/behaviour/NPCFloorVisiblity.h"
#include "npc/dialogue/DialogueInteract.h"
#include "npc/dialogue/InteractiveCustom_Dialogue.h"
#include "npc/registry/DuckPortal.h"
#include "player/actions/UICharacterActions.h"
#include "player/camera/Hoverable.h"
#include "world/interactables/Interactable.h"

namespace qs {

namespace {

constexpr int propLayer = 9;  ///< The pointer finds it, but it is not ground.
constexpr Colour stone = Colour::Hex(0xB9BFD0);
constexpr Colour navy = Colour::Hex(0x2B3560);
constexpr Colour mint = Colour::Hex(0x2FC486);
constexpr Colour yolk = Colour::Hex(0xFFD43B);

// The name serves as the object's name and as the hover title. The size is that of the box the
// pointer hits, which is set apart from the mesh and has to be kept in step with it by hand.
struct Prop {
    const char* name;
    const char* description;
    plan::Spot spot;
    MeshPtr mesh;
    Vector3 size;
};

/// Its child "Model" is all that is seen and pointed at. Avatars pass through, since their paths do.
Interactable_Event& Place(const Prop& prop) {
    SceneObject& object = CreateObject(prop.name);
    object.SetLayer(propLayer);
    object.SetPosition(prop.spot.position);
    object.SetRotation(Quaternion::Yaw(prop.spot.yaw));

    SceneObject& model = object.AddChild("Model");
    model.Add<MeshRenderer>(prop.mesh).isStatic = true;
    // The box is centred on its position, so it is raised by half its height to stand on the
    // ground: the portal's 2.5 puts the centre at 1.25. Being a trigger is what lets avatars
    // through.
    model.Add<BoxCollider>(prop.size, Vector3::up * prop.size.y / 2).SetTrigger(true);
    object.Add<NPCFloorVisiblity>().children = {model};

    auto& hoverable = object.Add<Hoverable>();
    hoverable.SetDetails(prop.name, prop.description);
    // Puts the hover text at the top of the pointer box, so a taller prop needs no offset of its
    // own.
    hoverable.hoverOffset = Vector3::up * prop.size.y;
    return object.Add<Interactable_Event>();
}

// The string names an entry of the dialogue catalogue and is not the text itself. The voice sits
// on the prop's own object and is set as the interactable's custom action, so no handler on
// OnSuccess is needed, unlike for the portal and the help point.
void PlaceSpeaker(const Prop& prop, const std::string& lines) {
    Interactable_Event& interactable = Place(prop);
    auto& voice = interactable.object().Add<InteractiveCustom_Dialogue>();
    voice.NPCName = prop.name;
    voice.dialogue = Service<DialogueCatalogue>().Lines(lines);
    interactable.customInteractable = voice;
}

/// An upright swimming ring with a duck's head.
MeshPtr PortalMesh() {
    MeshBuilder mesh;
    mesh.Paint(stone).Cylinder(1.15F, 0.08F, 10, 0.03F);
    mesh.Smooth().Paint(yolk.Shaded(0.9F), yolk).At({0, 1.15F, 0}, {90, 0, 0}).Torus(0.92F, 0.19F, 20, 8);
    mesh.Paint(yolk).At({0, 2.36F, 0.05F}).Sphere(0.3F);
    mesh.Paint(Colour::Hex(0xFF8A2A)).At({0, 2.29F, 0.36F}, {}, {1, 0.36F, 1}).Sphere(0.17F, 8);
    // The parts in here are given for the side of positive x only, and the mirroring supplies the
    // other eye and wing.
    mesh.Mirrored([&](int) {
        mesh.Paint(navy).At({0.14F, 2.45F, 0.29F}).Sphere(0.042F, 6);
        mesh.Paint(yolk).At({1.18F, 1.3F, 0}, {0, 0, 35}, {1, 0.5F, 0.25F}).Sphere(0.32F, 8);
    });
    return mesh.Build();
}

MeshPtr WhirlMesh() {
    MeshBuilder mesh;
    // The disc is turned to face along z and set 0.02 back, so that the arms, which lie at z = 0,
    // stand out from it. Its radius of 0.8 is more than the ring's inner radius of 0.92 - 0.19 =
    // 0.73, so its edge disappears into the ring.
    mesh.Glow().Paint(Colour::Hex(0x3F7BF0)).At({0, 0, -0.02F}, {90, 0, 0}).Cylinder(0.8F, 0.04F, 20);
    mesh.Paint(Colour::Hex(0xB8F1FF));
    for (int arm = 0; arm < 4; ++arm) {
        MeshBuilder::Path spiral;
        // Ten points from 0.05 to 0.77 out. The angle grows with the distance by 4.5 radians per
        // unit, so an arm winds through 0.72 * 4.5 = 3.24 radians, a little over half a turn. The
        // four arms start a quarter turn apart.
        for (float out = 0.05F; out < 0.8F; out += 0.08F) {
            const float angle = float(arm) * pi / 2 + out * 4.5F;
            spiral.push_back({out * std::cos(angle), out * std::sin(angle), 0});
        }
        mesh.Tube(spiral, 0.03F, 4, 0.075F);
    }
    return mesh.Build();
}

void BuildDuckPortal() {
    static const MeshPtr ring = PortalMesh();
    static const MeshPtr whirlMesh = WhirlMesh();
    // One turn every three seconds. The clip ends at 360 degrees, which looks the same as 0, so
    // the loop has no visible seam.
    static const AnimatorControllerPtr spin = std::make_shared<AnimatorController>(AnimatorController().State(
        "Spin", AnimationClip::Loop(3).Turn("", [](float t) { return Vector3{0, 0, 360 * t}; })));

    Interactable_Event& portal = Place({"Duck Portal",
                                        "Takes you to somebody. The duck decides who.",
                                        plan::duckPortal,
                                        ring,
                                        {2.2F, 2.5F, 0.6F}});
    portal.OnSuccess.Join(portal.object().Add<DuckPortal>(), &DuckPortal::PortalPlayer);

    // A child of its own, because the animator turns the whole object it sits on and the ring has
    // to stay still. The height of 1.15 is the centre of the ring in PortalMesh; change both
    // together.
    SceneObject& whirl = portal.object().AddChild("Whirl", {0, 1.15F, 0});
    whirl.Add<MeshRenderer>(whirlMesh).castShadows = false;
    whirl.Add<Animator>(spin);
    const ParticleStyle sparks{.blend = Blend::Additive,
                               .colours = {Colour::Hex(0xB8F1FF), yolk},
                               .rate = 10,
                               .duration = infinity,
                               .size = {0.05F, 0.12F},
                               .speed = {0.2F, 0.7F},
                               .area = {1.6F, 1.6F, 0.3F}};
    whirl.Add<ParticleSystem>(sparks).playOnEnable = true;
}

MeshPtr HelpPointMesh() {
    MeshBuilder mesh;
    mesh.Paint(navy).Block({0.7F, 0.1F, 0.5F}, 0.03F);
    mesh.Paint(mint.Shaded(0.8F), mint).Block({0.3F, 0.9F, 0.22F}, 0.04F);
    mesh.Paint(mint).At({0, 1.2F, 0}).Box({0.9F, 0.8F, 0.26F}, 0.08F);
    mesh.Paint(navy).At({0, 1.2F, 0.12F}).Box({0.74F, 0.62F, 0.04F}, 0.015F);
    mesh.Paint(navy).At({0, 1.6F, 0}).Cylinder(0.015F, 0.2F, 5);
    return mesh.Glow().Paint(yolk).At({0, 1.84F, 0}).Sphere(0.06F, 8).Build();
}

void BuildHelpPoint() {
    static const MeshPtr mesh = HelpPointMesh();
    DialogueCatalogue& catalogue = Service<DialogueCatalogue>();
    Interactable_Event& point = Place(
        {"Help Point", "Ask it anything. Well, four things.", plan::nooks[0], mesh, {0.9F, 1.7F, 0.5F}});

    // Sits just in front of the screen in HelpPointMesh: that plate is centred at 0.12 and 0.04
    // thick, so its front is at 0.14 and the text at 0.15 clears it by 0.01. The height of 1.2 is
    // the plate's centre too.
    SceneObject& display = point.object().AddChild("Display", {0, 1.2F, 0.15F});
    display.SetLocalRotation(Quaternion::Yaw(180));
    const Ui face = Ui::World(display).Gap(0);
    face.Icon("live_help", 32, yolk);
    face.Text("Ask me", theme::heading.Sized(15).In(Colour::white));

    auto& talk = point.object().Add<DialogueInteract>();
    talk.dialogueName = "Help Point";
    talk.dialogueObject = &catalogue.Conversation("help");
    point.OnSuccess.Join(talk, [&talk] {
        // Does nothing while some other UI is open. The UI is claimed before the conversation
        // starts, so that the release on completion comes after the claim even if the conversation
        // ends at once.
        if (UIManager::openUI()) return;
        UIManager::InUI(true);
        talk.Interact();
    });
    talk.OnDialogueComplete.Join(talk, [] { UIManager::InUI(false); });

    // Adds an option with a conversation of its own from the catalogue. Choosing it toggles the
    // map through the action bar's component, so it acts just as the bar's Map button does.
    auto& showMap = talk.dialogueEventOptions.emplace_back(&catalogue.Conversation("openMap"));
    showMap.OnOptionSelected.Join(talk, [] { UICharacterActions::Instance()->ToggleMap(); });
}

MeshPtr RobotMesh() {
    const Colour shell = Colour::Hex(0xF4F6FB);
    const Colour trim = ProfileDataExtensions::colourCT;
    MeshBuilder mesh;
    mesh.Paint(trim.Shaded(0.85F), trim).At({0, 0.42F, 0}).Box({0.46F, 0.46F, 0.38F}, 0.06F);
    // The head leans by 7 degrees, and the screen on it takes the same angle so that it stays
    // flush with the face.
    mesh.Paint(shell).At({0, 0.86F, 0}, {0, 0, 7}).Box({0.52F, 0.36F, 0.36F}, 0.07F);
    mesh.Paint(navy).At({0, 0.86F, 0.17F}, {0, 0, 7}).Box({0.4F, 0.22F, 0.04F}, 0.015F);
    mesh.At({0, 1, 0}).Cylinder(0.012F, 0.2F, 5);
    // The side number makes the halves differ. One arm ends raised at 0.72 and the other hangs at
    // 0.32. The eyes are 0.18 apart, and a lean of 7 degrees over that distance is about 0.022,
    // hence the heights of 0.85 and 0.875.
    mesh.Mirrored([&](int side) {
        // Glow is a setting of the builder that lasts until changed. The eyes at the end of the
        // first side turn it on, so it is cleared here or the second foot and arm would shine.
        mesh.Glow(0).Paint(navy).At({0.24F, 0.11F, 0}).Box({0.14F, 0.22F, 0.52F}, 0.06F);
        mesh.Paint(stone).Tube(
            {{0.23F, 0.55F, 0}, {0.38F, 0.48F, 0.04F}, {0.44F, side ? 0.72F : 0.32F, 0.1F}}, 0.04F);
        mesh.Glow()
            .Paint(Colour::Hex(0x6FF0E0))
            .At({0.09F, side ? 0.85F : 0.875F, 0.19F}, {}, {1, 1.3F, 0.4F})
            .Sphere(0.04F, 8);
    });
    return mesh.Glow().Paint(yolk).At({0, 1.22F, 0}).Sphere(0.045F, 6).Build();
}

MeshPtr BustMesh() {
    const Colour bronze = Colour::Hex(0xC9904A);
    MeshBuilder mesh;
    mesh.Paint(stone.Shaded(0.85F), stone)
        .Block({0.56F, 0.1F, 0.56F}, 0.02F)
        .Block({0.4F, 0.68F, 0.4F}, 0.03F);
    mesh.Smooth().Paint(bronze.Shaded(0.8F), bronze).At({0, 0.76F, 0}, {}, {1, 0.6F, 0.62F}).Sphere(0.27F);
    mesh.At({0, 1.06F, 0}).Sphere(0.2F).At({0, 1.04F, 0.2F}).Sphere(0.04F, 6);
    mesh.Paint(bronze.Shaded(0.6F)).Mirrored([&](int) {
        mesh.At({0.075F, 1.1F, 0.19F}, {90, 14, 0}).Torus(0.055F, 0.009F, 10, 4);
        mesh.At({0.19F, 1.11F, -0.03F}).Ico(0.07F, 1, 0.2F);
        // The triangle has its tip at x = 0, where it meets its mirror image, and the two make a
        // bow tie.
        mesh.At({0, 0.84F, 0.17F}).Plate({{0, 0}, {0.09F, 0.045F}, {0.09F, -0.045F}}, 0.03F);
    });
    return mesh.Build();
}

}  // namespace

void BuildQuestProps() {
    static const MeshPtr robot = RobotMesh();
    static const MeshPtr bust = BustMesh();
    BuildDuckPortal();
    BuildHelpPoint();
    PlaceSpeaker({"Bolt",
                  "A second-year project, with opinions",
                  plan::RoomSpot(plan::studios[0], 4),
                  robot,
                  {0.8F, 1.2F, 0.6F}},
                 "robot");
    PlaceSpeaker({"The Founder",
                  "Professor Sagewick, in bronze",
                  plan::RoomSpot(plan::gallery, 3),
                  bust,
                  {0.6F, 1.3F, 0.6F}},
                 "founder");
}

}  // namespace qs
