// The dressing steps. Editing is in WardrobeEditing.cpp, and the unlocks in WardrobeUnlocking.cpp.
#include "player/wardrobe/Wardrobe.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/wardrobe/SkeletonConnections.h"

namespace qs {
namespace {

// Both are offsets from the head bone, which Wear makes the parent of each piece.
constexpr Vector3 onTheScalp{0, -0.01F, -0.015F};
constexpr Vector3 onTopOfHair{0, 0.1F, -0.03F};

// The mesh must have a SkeletonConnections somewhere above it, as the callers use the result
// without a test.
SkeletonConnections& RigOf(const SkinnedMeshRenderer& mesh) {
    return *Ref(mesh.object().FindInParents<SkeletonConnections>());
}

// Colours a new instance, so that the original and whatever else is drawn with it keep their
// colour.
MaterialPtr Tinted(const MaterialPtr& original, Colour colour) {
    MaterialPtr material = original->Instance();
    material->colour = colour;
    return material;
}

Colour Lightened(Colour colour, float by) { return {colour.r + by, colour.g + by, colour.b + by, 1}; }

// Destroyed at once and not later in the frame: UpdateHat tests rig.hairGO soon after taking the
// hair off, and must find it gone.
void TakeOff(Ref<SceneObject>& worn) {
    if (worn) worn->DestroyNow();
}

void Show(SceneObject* worn, bool shown) {
    if (worn) worn->SetActive(shown);
}

/// A profile comes from another player, and a wild weight would stretch its wearer across the campus.
float SaneWeight(float weight) { return std::isfinite(weight) ? Clamp(weight, 0, 100) : 0; }

}  // namespace

void Wardrobe::OnCreate() {
    if (!forceNotInstance) {
        localPlayerWardrobe = this;
        UserProfile::OnUserProfileUpdated.Join(*this, &Wardrobe::UpdateForeignCharacter);
    }
    if (referenceWardrobe) {
        // The tables hold pointers, so both dressers share the same items and a piece unlocked
        // through one is unlocked for the other.
        hairColours = referenceWardrobe->hairColours;
        hairPrefabs = referenceWardrobe->hairPrefabs;
        hatPrefabs = referenceWardrobe->hatPrefabs;
        beardPrefabs = referenceWardrobe->beardPrefabs;
        stachePrefabs = referenceWardrobe->stachePrefabs;
        facialAccessoriesPrefabs = referenceWardrobe->facialAccessoriesPrefabs;
    }
    profileData = Shared<ProfileData>::New();
    // The tones must exist before the first dressing, since UpdateForeignCharacter makes its new
    // instances from them.
    teamLight = Tinted(mainMaterial, factionColourTint);
    teamMid = Tinted(mainMaterial, factionColour);
    teamDark = Tinted(mainMaterial, factionColourShade);
}

void Wardrobe::UpdateForeignCharacter(const Shared<ProfileData>& profile, SkinnedMeshRenderer* mesh,
                                      bool skipUpdate, bool ignoreUnlocks) {
    // Whoever was dressed before keeps the old tones.
    for (MaterialPtr* tone : {&teamLight, &teamMid, &teamDark}) *tone = (*tone)->Instance();
    profileData = profile;
    customiseCharacter = mesh;
    if (!skipUpdate) UpdateCharacter(mesh, ignoreUnlocks);
    // Raised after a skipped update too, when the profile and mesh were only taken over for later
    // editing. The mesh may be null, so listeners have to test it.
    OnWardrobeApplied.Raise(mesh);
}

// The order matters. Skin and faction colours come before the outfit, which is cut from those
// materials. The hat comes last, because it decides whether the hair stays on and whether glasses,
// beard and moustache are shown.
void Wardrobe::UpdateCharacter(SkinnedMeshRenderer* mesh, bool ignoreUnlocks) {
    if (!mesh) return;
    const bool ignore = ignoreUnlocks || AccountManager::staffUser;
    UpdateSkinColour(mesh);
    UpdateFactionColour();
    UpdateOutfit(mesh);
    UpdateBodyShape(mesh);
    UpdateFacialAccessory(mesh, ignore);
    UpdateFacialHair(mesh);
    UpdateHair(mesh);
    UpdateHat(mesh, ignore);
}

void Wardrobe::UpdateSkinColour(SkinnedMeshRenderer* mesh) {
    if (!mesh) return;
    skinColour = EntryOf(skinColours, profileData->skinColourIndex);
    // This makes a new material, which the mesh does not show until UpdateOutfit hands it over;
    // ChangeSkinColour therefore calls both.
    skinMaterial = Tinted(skinMaterial, skinColour);
}

void Wardrobe::UpdateFactionColour() {
    switch (profileData->faction) {
        case Faction::creativeTech: factionColour = factionColourIA; break;
        case Faction::filmArts: factionColour = factionColourFA; break;
        case Faction::visualCommunication: factionColour = factionColourVC; break;
        case Faction::animationArts: factionColour = factionColourAA; break;
        case Faction::general: factionColour = factionColourNPC; break;
        default: break;
    }
    factionColourTint = Lightened(factionColour, 0.15F);
    // A channel of 0.5 gives a tint of 0.65 and a shade of 0.4, or 0.3 for visualCommunication.
    factionColourShade =
        Lightened(factionColour, profileData->faction == Faction::visualCommunication ? -0.2F : -0.1F);
    // Written into the present tones, so everything already wearing them changes colour at once.
    // That is why UpdateForeignCharacter replaces the tones before it turns to another mesh.
    teamLight->colour = factionColourTint;
    teamMid->colour = factionColour;
    teamDark->colour = factionColourShade;
}

// Splits the index into trousers (index / 3) and top (index % 3), then gives each body part cloth
// or bare skin. Index 7 is trousers 2 with top 1: skin, shoes, skin, trousers, skin, socks, shirt,
// shirt, skin. An index outside 0 to 8 counts as 0, which covers the most. The order of the list
// must match the material slots of the body mesh.
Materials Wardrobe::OutfitMaterials(int shirtPantsIndex, const Fabrics& fabrics) {
    const int outfit = shirtPantsIndex >= 0 && shirtPantsIndex < outfitCount ? shirtPantsIndex : 0;
    const int pants = outfit / 3;
    const int top = outfit % 3;
    const auto& [skin, shoes, socks, shirt, trousers] = fabrics;
    return {skin,
            shoes,
            pants == 0 ? trousers : skin,
            trousers,
            pants < 2 ? trousers : skin,
            pants == 0 ? trousers : socks,
            top < 2 ? shirt : skin,
            shirt,
            top == 0 ? shirt : skin};
}

void Wardrobe::UpdateOutfit(SkinnedMeshRenderer* mesh) {
    if (!mesh) return;
    mesh->materials = OutfitMaterials(profileData->shirtPantsIndex,
                                      {skinMaterial, shoesMaterial, socksMaterial, teamMid, teamDark});
}

void Wardrobe::UpdateBodyShape(SkinnedMeshRenderer* mesh) {
    if (!mesh) return;
    mesh->SetBlendShapeWeight(0, SaneWeight(profileData->bodyShapeSlim));
    mesh->SetBlendShapeWeight(1, SaneWeight(profileData->bodyShapeFull));
    mesh->SetBlendShapeWeight(2, SaneWeight(profileData->bodyShapeCurved));
}

// Takes the old piece off first, so a null piece simply leaves the place empty. The new one hangs
// from the head bone, and its team materials are replaced by the shared tones, so it follows later
// changes of the faction colour.
void Wardrobe::Wear(Ref<SceneObject>& worn, const WardrobeItem* piece, const SkeletonConnections& rig) const {
    TakeOff(worn);
    if (!piece) return;
    worn = Instantiate(piece->itemPrefab, rig.headBone);
    auto* renderer = worn->Find<MeshRenderer>();
    if (!renderer) return;
    for (MaterialPtr& material : renderer->OwnMaterials()) {
        if (material->name == "Team_light (Instance)") material = teamLight;
        if (material->name == "Team_mid (Instance)") material = teamMid;
        if (material->name == "Team_dark (Instance)") material = teamDark;
    }
}

WardrobeItem* Wardrobe::WornHat() const { return EntryOf(hatPrefabs, profileData->hatPrefabIndex); }

WardrobeItem* Wardrobe::WornHair() const { return EntryOf(hairPrefabs, profileData->hairPrefabIndex); }

void Wardrobe::UpdateFacialAccessory(SkinnedMeshRenderer* mesh, bool ignoreUnlocks) {
    if (!mesh) return;
    SkeletonConnections& rig = RigOf(*mesh);
    const WardrobeItem* piece = EntryOf(facialAccessoriesPrefabs, profileData->accessoriesPrefabIndex);
    // A locked piece is left off, but the profile keeps its index, so it appears at the next
    // dressing after it is unlocked.
    Wear(rig.facialAccessoriesGO, piece && (piece->itemUnlocked || ignoreUnlocks) ? piece : nullptr, rig);
}

void Wardrobe::UpdateFacialHair(SkinnedMeshRenderer* mesh) {
    if (!mesh) return;
    SkeletonConnections& rig = RigOf(*mesh);
    Wear(rig.stacheGO, EntryOf(stachePrefabs, profileData->stachePrefabIndex), rig);
    Wear(rig.beardGO, EntryOf(beardPrefabs, profileData->beardPrefabIndex), rig);
    // Has to follow both calls of Wear, as new pieces come with the colour of their prefab.
    UpdateHairColour(mesh, &rig);
}

void Wardrobe::UpdateHair(SkinnedMeshRenderer* mesh) {
    if (!mesh) return;
    SkeletonConnections& rig = RigOf(*mesh);
    // The hat on the rig is still that of the last dressing. It stays only if the chosen hat and
    // hair go together, and is moved to suit the hair.
    if (rig.hatGO && WornHat() && GoTogether(WornHat(), WornHair())) {
        rig.hatGO->SetLocalPosition(WornHair() ? onTopOfHair : onTheScalp);
    } else {
        TakeOff(rig.hatGO);
    }
    Wear(rig.hairGO, WornHair(), rig);
    if (rig.hairGO) rig.hairGO->SetLocalPosition(onTheScalp);
    UpdateHairColour(mesh, &rig);
}

void Wardrobe::UpdateHat(SkinnedMeshRenderer* mesh, bool ignoreUnlocks) {
    if (!mesh) return;
    SkeletonConnections& rig = RigOf(*mesh);
    const WardrobeItem* hat = WornHat();
    if (!GoTogether(hat, WornHair())) TakeOff(rig.hairGO);
    TakeOff(rig.hatGO);
    if (hat && !hat->itemUnlocked && !ignoreUnlocks) return;

    Wear(rig.hatGO, hat, rig);
    if (hat && rig.hairGO) rig.hatGO->SetLocalPosition(onTopOfHair);
    // These pieces are hidden and not destroyed, so they stay on the rig. Without a hat they are
    // all shown.
    Show(rig.facialAccessoriesGO, !hat || hat->withFacialAccessories);
    Show(rig.beardGO, !hat || hat->withFacialHair);
    Show(rig.stacheGO, !hat || hat->withFacialHair);
}

// Recolours only materials named as hair, so other parts of a piece keep their colour. Places with
// nothing on them are skipped, and a null rig is looked up from the mesh.
void Wardrobe::UpdateHairColour(SkinnedMeshRenderer* mesh, SkeletonConnections* rig) {
    if (!mesh) return;
    hairColour = EntryOf(hairColours, profileData->hairColourIndex);
    if (!rig) rig = &RigOf(*mesh);
    for (const SceneObject* piece : {rig->hairGO.Get(), rig->beardGO.Get(), rig->stacheGO.Get()}) {
        const auto* renderer = piece ? piece->Find<MeshRenderer>() : nullptr;
        if (!renderer) continue;
        for (const MaterialPtr& material : renderer->materials) {
            if (material->name == "Hair (Instance)") material->colour = hairColour;
        }
    }
}

}  // namespace qs
