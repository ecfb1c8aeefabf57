/*
 * Puts up the graduation's tent with its screen, sign, rope, notices and confetti, and a photo
 * frame beside it, each tied to a remote config key. The watchers and receivers are all added to
 * the root, which stays active, while the pieces they drive may be inactive. Rope, treasure hunt
 * notice and confetti are children of the tent, so they need the tent's switch as well as their
 * own. The photo frame hangs on the root and comes and goes without the tent.
 */
#include "campus/world/Marquee.h"

#include "campus/GroundPlan.h"
#include "campus/world/Effects.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "campus/world/VideoScreens.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/services/RemoteConfigData.h"
#include "foundation/services/RemoteConfigReceivers.h"
#include "player/avatar/Player.h"
#include "player/camera/UICameraLookAt.h"

namespace qs {
namespace {

using namespace paints;

// Gives the setting back so that the caller can join its true and false events or hand it a
// receiver. Several settings may watch one key, as the tent and the screen do with
// grad_content_active.
RemoteConfigSetting& Watch(SceneObject& root, const char* key) {
    auto& setting = root.Add<RemoteConfigSetting>();
    setting.boolKey = key;
    return setting;
}

/// A child that is there while the switch has that value. Every switch starts off.
SceneObject& AddSwitched(SceneObject& root, SceneObject& parent, const char* key, bool presentWhen = true) {
    SceneObject& child = parent.AddChild(key);
    // Starts in the state for a switch that is off, before any value arrives: a child with
    // presentWhen true starts inactive, and the rope, with false, starts active.
    child.SetActive(!presentWhen);
    RemoteConfigSetting& setting = Watch(root, key);
    setting.settingTrue.Join(child, [&child, presentWhen] { child.SetActive(presentWhen); });
    setting.settingFalse.Join(child, [&child, presentWhen] { child.SetActive(!presentWhen); });
    return child;
}

// The receiver goes on the root and the label under the parent, so a text can be set while its
// sign is still switched off.
void AddText(SceneObject& root, Ui parent, const char* key) {
    auto& receiver = root.Add<RemoteConfigSetText>();
    receiver.text = parent.Text(theme::label).Centred().MaxWidth(150);
    Watch(root, key).remoteReceiver = receiver;
}

MeshPtr TentMesh() {
    MeshBuilder mesh;
    // One pole at the corner (1.7, 1.7) is repeated by quarter turns to give all four.
    mesh.Around(4, [&](int) { mesh.Paint(cream).At({1.7F, 0, 1.7F}).Cylinder(0.06F, 2.8F, 6); });
    mesh.Paint(violet)
        .At({0, 2.6F, 0})
        .Block({3.7F, 0.25F, 3.7F}, 0.03F)
        .Paint(cream)
        .At({0, 2.85F, 0})
        .Roof({3.7F, 1.1F, 3.7F}, 1.8F);
    // The dark backing for the screen, from 0.7 to 2.55 high. It closes the +z side, so the tent
    // is entered from -z.
    return mesh.Paint(ink).At({0, 0.7F, 1.7F}).Block({3.3F, 1.85F, 0.08F}, 0.02F).Build();
}

void AddScreen(SceneObject& root, SceneObject& tent) {
    // The backing's inner face is at 1.7 - 0.04 = 1.66, so at 1.64 the screen hangs 0.02 in front
    // of it and the two don't flicker through each other.
    SceneObject& screen = tent.AddChild("Screen", {0, 1.62F, 1.64F});
    // On the root, which is always active, so that it hears its values before the tent is up.
    auto& updater = root.Add<RemoteUpdateVideoURL>();
    updater.videoPlayer = AddVideoPanel(screen, {3.05F, 1.72F}, 12);
    updater.videoPlayer->SetClip({"welcome"});
    updater.videoPlayer->loop = true;
    // Disabled until grad_content_active turns true, which the second watcher on that key below
    // takes care of.
    updater.SetEnabled(false);
    Watch(root, "grad_stream_URL").remoteReceiver = updater;

    RemoteConfigSetting& content = Watch(root, "grad_content_active");
    content.settingTrue.Join(updater, [&updater] { updater.SetEnabled(true); });
    RemoteConfigSetting& live = Watch(root, "grad_stream_live");
    live.settingTrue.Join(updater, &RemoteUpdateVideoURL::StreamOnline);
    live.settingFalse.Join(updater, &RemoteUpdateVideoURL::StreamOffline);
    // The values arrive before there is a player to ask the server through.
    Player::OnLocalPlayerConnected.Join(updater, [&updater] {
        if (RemoteConfigData::instance->grad_stream_live) updater.StreamOnline();
    });
}

void AddPhotoFrame(SceneObject& root) {
    SceneObject& stand = AddSwitched(root, root, "photo_branding_active");
    Ui frame = Ui::World(stand.AddChild("Frame", {2.9F, 1, -1.7F})).Size(170, 200).Aligned(Align::Bottom);
    // The left, right and top edges each get a bar with its own receiver on the same colour key.
    // They are gold until a colour arrives.
    for (const Align edge : {Align::Left, Align::Right, Align::Top}) {
        auto& receiver = root.Add<RemoteConfigSetImageColour>();
        receiver.image = frame.Box(gold, {14, 14}).Dock(edge);
        Watch(root, "photo_branding_border_colour").remoteReceiver = receiver;
    }
    AddText(root, frame.Card().Pad(8), "photo_branding_hashtag");
}

/// It turns to its reader.
Ui AddTurningSign(SceneObject& pivot) {
    // The look-at turns this object, and the fixed half turn sits on a child of it, so the two
    // rotations don't overwrite each other.
    SceneObject& facing = pivot.AddChild("Facing");
    facing.Add<CanvasGroup>();
    facing.Add<UICameraLookAt>().triggerType = UICameraLookAt::TriggerType::CanvasGroup;
    SceneObject& face = facing.AddChild("Face");
    face.SetLocalRotation(Quaternion::Yaw(180));  // A canvas is read from its -z side.
    return Ui::World(face);
}

}  // namespace

void BuildMarquee() {
    static const MeshPtr tentMesh = TentMesh();
    // Hangs across the open front between two poles, sagging from 0.9 at the ends to 0.6 in the
    // middle.
    static const MeshPtr ropeMesh =
        MeshBuilder()
            .Paint(coral)
            .Tube(MeshBuilder::Curve({{-1.7F, 0.9F, -1.7F}, {0, 0.6F, -1.7F}, {1.7F, 0.9F, -1.7F}}), 0.03F)
            .Build();
    SceneObject& root = AddAt(CreateObject("Graduation"), "Marquee", plan::nooks[19].Offset({}, 180));
    SceneObject& tent = AddSwitched(root, root, "grad_content_active");
    tent.Add<MeshRenderer>(tentMesh);
    AddScreen(root, tent);

    Ui sign = Ui::World(tent.AddChild("Sign", {0, 2.75F, -1.9F})).Card().Pad(8).AsRow();
    sign.Text("Graduation", theme::heading);
    AddText(root, sign, "grad_stream_start_time");

    // Passing false turns the switch round: the rope bars the way until access is granted.
    SceneObject& rope = AddSwitched(root, tent, "grad_access_granted", false);
    rope.Add<MeshRenderer>(ropeMesh);
    AddText(root, Ui::World(rope.AddChild("Notice", {0, 0.5F, -1.76F})).Card().Pad(8), "grad_travel_message");

    SceneObject& hunt = AddSwitched(root, tent, "grad_quest_active");
    AddTurningSign(hunt.AddChild("Notice", {-1.7F, 1.6F, -1.8F}))
        .Card()
        .Pad(8)
        .Text("Treasure hunt:\nshake all five\napple trees!", theme::label)
        .Centred();

    // Starts at height 4, just above the roof's ridge at 2.85 + 1.1 = 3.95. With playOnEnable it
    // begins when its switch activates it, and the endless duration keeps it falling until it is
    // switched off.
    auto& confetti =
        AddConfetti(AddSwitched(root, tent, "grad_confetti_enabled").AddChild("Confetti", {0, 4, 0}));
    confetti.style.rate = 20;
    confetti.style.duration = infinity;
    confetti.playOnEnable = true;

    AddPhotoFrame(root);
    Watch(root, "spawn_position").remoteReceiver = root.Add<RemoteConfigSetSpawnPosition>();
}

}  // namespace qs
