/*
 * Sets up the campus world in three stages: the managers with the item catalogue's pictures, then
 * the objects placed on the grounds, and last the screens and the sound. The stages hand nothing
 * to each other directly; they meet through services and through the scene. The first stage writes
 * a picture into the catalogue's own entries, and the inventory then keeps pointers to those
 * entries. A dedicated server runs the catalogue loop too, but gets no inventory or coupon
 * manager.
 */
#include "campus/world/WorldScene.h"

#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "campus/world/Balloons.h"
#include "campus/world/Cars.h"
#include "campus/world/Finds.h"
#include "campus/world/ItemModels.h"
#include "campus/world/Marquee.h"
#include "campus/world/Panels.h"
#include "campus/world/Pickups.h"
#include "campus/world/VideoScreens.h"
#include "campus/world/Wayfinding.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/render/Picture.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/services/RemoteConfigData.h"
#include "foundation/util/Catalogue.h"
#include "world/ambience/AmbeinceZoneController.h"
#include "world/ambience/AudioManager.h"
#include "world/ambience/FadeIn.h"
#include "world/events/EventManager.h"
#include "world/items/CouponManager.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/ItemContainer.h"
#include "world/media/StreamAudioDJ.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

void BuildInventory() {
    InventoryManager::Items items;
    // Taken by reference, because the loop writes the picture into the catalogue's own entry and
    // keeps that entry's address. A copy would be gone after one pass.
    for (ItemContainer& container : Service<ItemCatalogue>().items) {
        const MeshPtr model = ItemModel(container.model);
        // This check comes before the dedicated server's return, so a wrong model name stops a
        // server from starting as well as a client.
        if (!model)
            throw StartupError(
                Format("items.json: '{}': there is no model named '{}'", container.item.ID, container.model));
        // A model more than twice as deep as it is high counts as flat, and is pictured with a
        // pitch that the others do not get. With a depth of 0.3 and a height of 0.1, 0.3 > 0.2
        // holds; with a height of 0.15 it does not.
        const bool liesFlat = model->bounds.Size().z > model->bounds.Size().y * 2;
        container.item.itemSprite = PictureOf(
            model, {}, liesFlat ? PictureOptions{.yaw = 235, .pitch = 32} : PictureOptions{.yaw = 160});
        // The inventory holds addresses inside the catalogue, so the catalogue's list must not
        // grow or be replaced afterwards.
        items.push_back(&container);
    }
    if (QSNetworkManager::dedicatedServer) return;
    SceneObject& object = CreateObject("Inventory");
    object.Add<InventoryManager>().allItems = items;
    object.Add<CouponManager>();
}

// The network identity is put on the object first, so it is already there when T is added. Callers
// set T's fields on the returned reference, which is after Add has finished.
template <class T>
T& AddNetworkedManager(const char* name) {
    SceneObject& object = CreateObject(name);
    object.Add<NetworkIdentity>();
    return object.Add<T>();
}

void BuildStickyNoteManager() {
    auto& notes = AddNetworkedManager<StickyNoteManager>("Sticky Note Manager");
    notes.noteTemplate = stickyNoteTemplate;
    notes.itemSO = &Service<ItemCatalogue>().Get("notepad");
    ReadCatalogue("phrases.json", [&](const Json& json) {
        RequireKnownKeys(json, {"first", "second"});
        ReadJson(json["first"], notes.firstQuotes);
        ReadJson(json["second"], notes.secondQuotes);
        // One empty list is enough to refuse the file, so the manager has at least one phrase for
        // each half.
        if (notes.firstQuotes.empty() || notes.secondQuotes.empty()) json.Fail("each list needs a phrase");
    });
}

void BuildSound() {
    SceneObject& object = CreateObject("Sound");
    auto& audio = object.Add<AudioManager>();
    Widget::OnAnyClick.Join(audio, [&audio] { audio.PlayOneShot2D("event:/UI/Click"); });
    // A zone controller that the scene already has is kept, so there is no second one beside it.
    if (!FindInScene<AmbeinceZoneController>()) object.Add<AmbeinceZoneController>();

    auto& music = object.Add<StreamAudioDJ>();
    music.source = object.Add<AudioSource>();
    music.source->volume = 0.25F;
    music.urlRoot = "/music/";
    music.playlist = {"morning-on-the-quad.ogg", "paper-planes.ogg", "lanterns-at-dusk.ogg"};
}

void BuildFader() {
    Ui screen = ScreenLayer("Fader", faderOrder);
    auto& fader = screen.Add<FadeIn>();
    fader.canvasGroup = screen.Group();
    fader.image = screen.Box(Colour::white).Fill();
}

}  // namespace

void BuildWorldManagers() {
    // The inventory comes first, so an item with an unknown model fails before any manager object
    // has been created.
    BuildInventory();
    RegisterPickupTemplates();
    BuildStickyNoteManager();
    AddNetworkedManager<EventManager>("Event Manager").URL = Service<Settings>().Text("site.events_page");
    AddNetworkedManager<RemoteConfigData>("Remote Config");
}

void BuildWorldObjects() {
    SceneObject& root = CreateObject("World objects");
    BuildFinds(root);
    BuildMenuObjects(root);
    BuildPickups(root);
    BuildCars(root);
    BuildBalloonStand(root, plan::nooks[1]);
}

void BuildWorldScreens() {
    BuildSound();
    BuildWayfinding();
    BuildEventsPanel();
    BuildStickyNotePanels();
    BuildVideoScreens();
    BuildMarquee();
    BuildRewardPopup();
    BuildPromotionalVideo();
    BuildFader();
}

}  // namespace qs
