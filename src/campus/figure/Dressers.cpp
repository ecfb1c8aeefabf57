/*
 * Joins the catalogue's wardrobe items to the meshes modelled for them, paints their pictures and
 * sets up the wardrobes that dress figures. RecipeOf finds a mesh's recipe by item ID, and both
 * the worn piece and its picture are made from that recipe. BuildMainWardrobe and WardrobePiece go
 * through CatalogueWithMeshes, which fills in the shared catalogue once. The preview wardrobe
 * looks up the object named "Wardrobe", so BuildMainWardrobe has to run before it.
 */
#include "campus/figure/Dressers.h"

#include "campus/figure/BodyMesh.h"
#include "campus/figure/Pieces.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/profile/ProfileData.h"
#include "player/effects/HatEffects.h"
#include "player/wardrobe/WardrobeCatalogue.h"

namespace qs {
namespace {

// What pictures are painted in, whoever is looking.
constexpr Colour sampleSkin = Colour::Hex(0xF2C29B);
constexpr Colour sampleHair = Colour::Hex(0x7A4A2B);
constexpr Colour sampleTeam = Colour::Hex(0x2DAADD);
constexpr Colour staffColour = Colour::Hex(0x2F9E8F);
constexpr std::string_view propellerHat = "propellerhat";
// Used for the worn hat and for its picture, so that the propeller sits alike in both.
constexpr Vector3 propellerTurn{-90, 0, 0};

// The list is gathered once and not changed afterwards, so the references returned stay valid and
// may be kept. If two recipes had the same ID, the first would be found.
const pieces::Recipe& RecipeOf(std::string_view itemID) {
    static const std::vector<pieces::Recipe> recipes = [] {
        std::vector<pieces::Recipe> all;
        for (const auto& some : {pieces::Hats(), pieces::HairStyles(), pieces::FacePieces()})
            all.insert(all.end(), some.begin(), some.end());
        return all;
    }();
    const auto found = std::ranges::find(recipes, itemID, &pieces::Recipe::itemID);
    if (found == recipes.end())
        throw StartupError(Format("wardrobe.json: '{}': no mesh has this ID", itemID));
    return *found;
}

/// Modelled at its first use in the process.
MeshPtr MeshOf(const pieces::Recipe& recipe) {
    static std::map<std::string_view, MeshPtr> meshes;
    // Looking up a new ID adds an empty entry, which is then filled. The keys only view the
    // recipe's ID, so a recipe given here must live as long as the map, as those from RecipeOf do.
    MeshPtr& mesh = meshes[recipe.itemID];
    if (!mesh) {
        MeshBuilder builder;
        recipe.model(builder);
        mesh = builder.Build();
    }
    return mesh;
}

/// The names are those by which the dresser knows what to recolour.
Materials PieceMaterials(Colour team = sampleTeam) {
    // The order is that of the slots in which the pieces are modelled, so a new material belongs
    // at the end.
    return {Material::Lit(),
            Material::Lit(sampleHair, "Hair"),
            Material::Lit(team.Shaded(1.2F), "Team_light"),
            Material::Lit(team, "Team_mid"),
            Material::Lit(team.Shaded(0.8F), "Team_dark"),
            Material::Glass(Colour::Hex(0xBFE9FF).WithAlpha(0.14F))};
}

void BuildPiece(SceneObject& root, const pieces::Recipe& recipe) {
    root.name = recipe.itemID;
    // Undoes the socket's scale: 1 / 0.25 makes the piece 4 times as large, and on the socket it
    // is back in metres.
    root.SetLocalScale(Vector3::one / anatomy::socketScale);
    auto& renderer = root.Add<MeshRenderer>(MeshOf(recipe), PieceMaterials());
    // Drops the materials beyond the mesh's last slot; a mesh with two slots keeps the plain one
    // and the hair.
    renderer.materials.resize(renderer.mesh->SlotCount());
    if (recipe.itemID != propellerHat) return;

    // A child of its own, because it turns while the hat stays still.
    SceneObject& propeller = root.AddChild("Propeller", pieces::propellerHub);
    propeller.SetLocalRotation(Quaternion::Euler(propellerTurn));
    propeller.Add<MeshRenderer>(pieces::Propeller());
    propeller.Add<RotatePropellerHat>().rotateSpeed = 720;
}

Model PieceModel(std::string_view itemID, Colour team) {
    Model model{MeshOf(RecipeOf(itemID)), PieceMaterials(team)};
    // A picture does not move, so here the propeller is merged into the hat. The result is a new
    // mesh, and the one that MeshOf keeps is left as it was.
    if (itemID == propellerHat)
        model.mesh = MeshBuilder()
                         .Append(*model.mesh)
                         .At(pieces::propellerHub, propellerTurn)
                         .Append(*pieces::Propeller())
                         .Build();
    // Glass stays single-sided.
    for (const MaterialPtr& material : model.materials)
        material->doubleSided = material->blend == Blend::Opaque;
    return model;
}

TexturePtr PiecePicture(std::string itemID, WardrobeItemType type, Colour team = sampleTeam) {
    // Captures copies, so the models can be made after the caller's arguments are gone.
    const auto onAHead = [itemID, team] {
        return std::vector<Model>{{HeadMesh(), {Material::Lit(sampleSkin)}}, PieceModel(itemID, team)};
    };
    const bool onTheFace = type == WardrobeItemType::FacialAccessory || type == WardrobeItemType::FacialHair;
    return PictureOf(onAHead,
                     {.yaw = type == WardrobeItemType::Hair ? 215.0F : 200, .pitch = onTheFace ? 0.0F : 8});
}

WardrobeCatalogue& CatalogueWithMeshes() {
    auto& catalogue = Service<WardrobeCatalogue>();
    for (WardrobeItem& item : catalogue.items) {
        // An item that has its prefab shows that an earlier call went through the list, so nothing
        // is painted twice. This holds only as long as prefabs are set nowhere else.
        if (item.itemPrefab) break;
        // The recipe is looked up now, not when the piece is put on, so an ID without a mesh stops
        // the start with an error.
        item.itemPrefab = [&recipe = RecipeOf(item.itemID)](SceneObject& root) { BuildPiece(root, recipe); };
        item.itemImage = PiecePicture(item.itemID, item.itemType);
        // One picture for each faction, in the order of their numbers, so that a faction's number
        // is its index. Numbers from facultyCount on get the staff colour. Items without school
        // colours skip the loop.
        for (int faction = 0; item.useSchoolColors && faction < factionCount; ++faction) {
            const Colour team =
                faction < facultyCount ? ProfileDataExtensions::GetColour(Faction(faction)) : staffColour;
            item.factionImages.push_back(PiecePicture(item.itemID, item.itemType, team));
        }
    }
    return catalogue;
}

Wardrobe& AddWardrobe(SceneObject& object) {
    auto& wardrobe = object.Add<Wardrobe>();
    // Separate materials, so that recolouring one leaves the others alone.
    wardrobe.mainMaterial = Material::Lit();
    wardrobe.skinMaterial = Material::Lit();
    wardrobe.shoesMaterial = Material::Lit();
    wardrobe.socksMaterial = Material::Lit();
    wardrobe.factionColourIA = ProfileDataExtensions::GetColour(Faction::creativeTech);
    wardrobe.factionColourFA = ProfileDataExtensions::GetColour(Faction::filmArts);
    wardrobe.factionColourVC = ProfileDataExtensions::GetColour(Faction::visualCommunication);
    wardrobe.factionColourAA = ProfileDataExtensions::GetColour(Faction::animationArts);
    wardrobe.factionColourNPC = wardrobe.factionColour = staffColour;
    wardrobe.skinColours = Service<WardrobeCatalogue>().skinColours;
    return wardrobe;
}

}  // namespace

void BuildMainWardrobe() {
    // Comes before the lists are handed over, so that their pieces can already be built.
    const WardrobeCatalogue& catalogue = CatalogueWithMeshes();
    Build([&] {
        Wardrobe& wardrobe = AddWardrobe(CreateObject("Wardrobe"));
        wardrobe.hairColours = catalogue.hairColours;
        wardrobe.hatPrefabs = catalogue.hats;
        wardrobe.hairPrefabs = catalogue.hair;
        wardrobe.facialAccessoriesPrefabs = catalogue.glasses;
        wardrobe.stachePrefabs = catalogue.moustaches;
        wardrobe.beardPrefabs = catalogue.beards;
        wardrobe.unlockableItems = catalogue.lockable;
    });
}

Wardrobe& AddPreviewWardrobe(SceneObject& object, SkinnedMeshRenderer& figure) {
    Build([&] {
        Wardrobe& wardrobe = AddWardrobe(object);
        wardrobe.forceNotInstance = true;
        // Takes no lists of pieces from the catalogue itself, only a link to the main wardrobe.
        wardrobe.referenceWardrobe = FindObject("Wardrobe")->Get<Wardrobe>();
        wardrobe.customiseCharacter = figure;
    });
    return object.Get<Wardrobe>();
}

WardrobeItem& WardrobePiece(std::string_view itemID) {
    // Fails in two ways: here for an ID that the catalogue lacks, and inside CatalogueWithMeshes
    // if any item has no mesh.
    WardrobeItem* item = CatalogueWithMeshes().Find(itemID);
    if (!item) throw StartupError(Format("wardrobe.json: there is no piece '{}'", itemID));
    return *item;
}

Model WardrobePieceModel(std::string_view itemID) { return PieceModel(itemID, sampleTeam); }

TexturePtr OutfitPicture(int shirtPantsIndex, Faction faction) {
    // GetColour is asked for faculties only; any other faction wears the staff colour.
    const Colour team = int(faction) < facultyCount ? ProfileDataExtensions::GetColour(faction) : staffColour;
    const Wardrobe::Fabrics fabrics{Material::Lit(sampleSkin), Material::Lit(), Material::Lit(),
                                    Material::Lit(team), Material::Lit(team.Shaded(0.8F))};
    return PictureOf(
        [=] { return std::vector<Model>{{BodyMesh(), Wardrobe::OutfitMaterials(shirtPantsIndex, fabrics)}}; },
        {.yaw = 195, .pitch = 4});
}

}  // namespace qs
