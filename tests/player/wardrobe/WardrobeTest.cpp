/*
 * Dresses figures from a wardrobe and checks the materials, colours and pieces they end up with,
 * then checks how the catalogue reports bad entries. Dress() puts a whole look on a figure, while
 * Choose() changes one piece of it as the customising screen would. Choose() works on the look
 * that Dress() gave last, so tests call Dress() first. What is stored in profileData and what
 * hangs on the rig are checked separately, because a piece can be stored and yet hidden.
 */
#include "campus/figure/BodyMesh.h"
#include "campus/figure/Dressers.h"
#include "campus/figure/Figure.h"
#include "engine/core/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/account/AccountManager.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "player/wardrobe/WardrobeCatalogue.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Dresser : public PeerTest {
protected:
    static Wardrobe& Main() {
        BuildMainWardrobe();
        return *Wardrobe::localPlayerWardrobe.Get();
    }
    static Figure NewFigure() { return BuildFigure(CreateObject("Someone"), FigureRole::Preview); }

    void Dress(const Figure& who, ProfileData look, bool ignoreUnlocks = false) {
        wardrobe.UpdateForeignCharacter(Shared<ProfileData>::New(look), &who.mesh, false, ignoreUnlocks);
    }
    // Looks the index up by ID, so that tests do not depend on the order of the catalogue. Index 0
    // means no hat.
    int IndexOf(const char* id) { return wardrobe.GetItemIndex(WardrobePiece(id)); }
    // The category has to be set first, as the index is then applied to whichever category is
    // current.
    void Choose(Wardrobe::Category category, const char* id) {
        wardrobe.UpdateCustomiseIndex(category);
        wardrobe.ChangeItemIndexDirect(IndexOf(id));
    }

    Wardrobe& wardrobe = Main();
    Figure figure = NewFigure();
};

TEST_F(Dresser, CutsEachOutfitFromTheRightFabrics) {
    // One letter for each material slot, by the table below. Outfit 4 reads as skin, shoe, skin,
    // two dark, sock, two mid, skin: bare skin shows in slots 2 and 8, where outfit 0 has team
    // fabric.
    const std::pair<int, const char*> outfits[]{{0, "swDDDDMMM"}, {4, "swsDDoMMs"}, {8, "swsDsosMs"}};
    for (const auto& [index, expected] : outfits) {
        Dress(figure, {.shirtPantsIndex = index});
        const std::map<MaterialPtr, std::string> letters{{wardrobe.skinMaterial, "s"},
                                                         {wardrobe.shoesMaterial, "w"},
                                                         {wardrobe.socksMaterial, "o"},
                                                         {wardrobe.teamDark, "D"},
                                                         {wardrobe.teamMid, "M"}};
        std::string worn;
        // A material that is not in the table makes at() throw, which fails the test.
        for (const MaterialPtr& material : figure.mesh.materials) worn += letters.at(material);
        EXPECT_EQ(worn, expected);
    }
    EXPECT_EQ(BodyMesh()->SlotCount(), 9U);
    EXPECT_LT(BodyMesh()->indices.size() / 3, 1500U);
}

TEST_F(Dresser, LeavesEachFigureItsOwnColours) {
    const Figure second = NewFigure();
    Dress(figure, {.faction = Faction::filmArts,
                   .hairColourIndex = 3,
                   .hatPrefabIndex = IndexOf("cap"),
                   .hairPrefabIndex = 1});
    Dress(second, {.faction = Faction::animationArts, .skinColourIndex = 5, .hairPrefabIndex = 1});

    // The first figure is checked only now, after the second was dressed by the same wardrobe, so
    // a material shared between them would show the wrong faction here.
    EXPECT_EQ(figure.mesh.materials[7]->colour, ProfileDataExtensions::colourFA);
    EXPECT_EQ(figure.mesh.materials[0]->colour, wardrobe.skinColours[0]);
    EXPECT_EQ(figure.rig.hairGO->Get<MeshRenderer>().materials[1]->colour, wardrobe.hairColours[3]);
    // The same material object, not just an equal colour: the hat takes its team fabric from the
    // figure that wears it.
    EXPECT_EQ(figure.rig.hatGO->Get<MeshRenderer>().materials[3], figure.mesh.materials[7]);
    EXPECT_EQ(second.mesh.materials[7]->colour, ProfileDataExtensions::colourAA);
}

TEST_F(Dresser, TakesAWildLookForThePlainOne) {
    Dress(figure, {.skinColourIndex = -4,
                   .shirtPantsIndex = 99,
                   .hatPrefabIndex = 1 << 30,
                   .hairPrefabIndex = -1,
                   .bodyShapeFull = 1e30F,
                   .bodyShapeSlim = NAN});
    EXPECT_EQ(figure.mesh.materials[0]->colour, wardrobe.skinColours[0]);
    // Outfit 99 became outfit 0, which has team mid in its last slot; outfits 4 and 8 have skin
    // there.
    EXPECT_EQ(figure.mesh.materials[8], wardrobe.teamMid);
    EXPECT_TRUE(figure.rig.headBone->Children().empty());
    // NaN equals nothing, so these two lines also prove that it did not get through to the mesh.
    EXPECT_EQ(figure.mesh.BlendShapeWeight(0), 0);
    EXPECT_EQ(figure.mesh.BlendShapeWeight(1), 100);
}

TEST_F(Dresser, KeepsLockedPiecesFromThoseWhoHaveNotWonThem) {
    const ProfileData crowned{.hatPrefabIndex = IndexOf("crown")};
    Dress(figure, crowned, true);
    EXPECT_TRUE(figure.rig.hatGO);
    Dress(figure, crowned);
    EXPECT_FALSE(figure.rig.hatGO);

    // A locked hat is refused and the stored choice stays at none.
    Choose(Wardrobe::Hat, "propellerhat");
    EXPECT_EQ(wardrobe.profileData->hatPrefabIndex, 0);
    // The unlock arrives in capitals and still has to match the piece "crown".
    Player::OnWardrobeUnlocksLoaded.Raise(Shared<WardrobeUnlocks>::New(std::vector<MaybeText>{"CROWN"}));
    wardrobe.ChangeItemIndex(false);
    EXPECT_EQ(figure.rig.hatGO->name, "crown");

    AccountManager::staffUser = true;
    wardrobe.ChangeItemIndex(true);
    EXPECT_EQ(figure.rig.hatGO->name, "wizardhat");
}

TEST_F(Dresser, KeepsHatAndHairCompatible) {
    AccountManager::staffUser = true;
    Dress(figure, {.hairPrefabIndex = IndexOf("bob"), .beardPrefabIndex = 1});
    Choose(Wardrobe::Hat, "beanie");
    EXPECT_FLOAT_EQ(figure.rig.hatGO->LocalPosition().y, 0.1F);

    // The piece chosen last wins: this hair cannot go under the beanie, so the hat is taken off
    // and its stored index cleared.
    Choose(Wardrobe::Hair, "afro");
    EXPECT_EQ(wardrobe.profileData->hatPrefabIndex, 0);
    EXPECT_FALSE(figure.rig.hatGO);

    Choose(Wardrobe::Hat, "spacehelmet");
    EXPECT_EQ(wardrobe.profileData->hairPrefabIndex, IndexOf("afro")) << "a hat only hides the hair";
    EXPECT_FALSE(figure.rig.hairGO);
    // Hidden hair has no object at all, while a hidden beard keeps its object and is only switched
    // off.
    EXPECT_FALSE(figure.rig.beardGO->IsActive());

    Choose(Wardrobe::Hair, "bob");
    EXPECT_EQ(wardrobe.profileData->hatPrefabIndex, 0);
    EXPECT_TRUE(figure.rig.beardGO->IsActive());
    // Just the bob and the beard: the helmet is gone from the bone too.
    EXPECT_EQ(figure.rig.headBone->Children().size(), 2U);
}

// A helmet from a fall, then the beret again: the hair chosen before comes back, and stays stored as chosen.
TEST_F(Dresser, BringsTheChosenHairBackFromUnderAHatThatHidesIt) {
    AccountManager::staffUser = true;
    Dress(figure, {.hairPrefabIndex = IndexOf("bob")});
    // A null name means that the hat hides the hair. Hiding and showing hats take turns, so the
    // hair has to come back twice.
    const std::pair<const char*, const char*> looks[]{
        {"skatehelmet", nullptr}, {"beret", "bob"}, {"spacehelmet", nullptr}, {"beanie", "bob"}};
    for (const auto& [hat, hair] : looks) {
        Choose(Wardrobe::Hat, hat);
        EXPECT_EQ(wardrobe.profileData->hairPrefabIndex, IndexOf("bob")) << hat;
        EXPECT_EQ(figure.rig.hairGO ? figure.rig.hairGO->name : "", hair ? hair : "") << hat;
        EXPECT_EQ(figure.rig.hatGO->name, hat);
    }

    // Hair that no hat may cover is hidden under one, and both stay stored: a look read back keeps them.
    Choose(Wardrobe::Hair, "afro");
    // The order matters. Hair chosen under a hat removes the hat, as in the test before, but a hat
    // chosen over hair only hides the hair.
    Choose(Wardrobe::Hat, "beanie");
    EXPECT_FALSE(figure.rig.hairGO);
    // A copy, so that the wardrobe does not read the look from the object it is writing to.
    const Shared<ProfileData> stored = Shared<ProfileData>::New(*wardrobe.profileData);
    wardrobe.ChoosePiecesOf(*stored);
    EXPECT_EQ(wardrobe.profileData->hairPrefabIndex, IndexOf("afro"));
    EXPECT_EQ(wardrobe.profileData->hatPrefabIndex, IndexOf("beanie"));
    wardrobe.UpdateCustomiseIndex(Wardrobe::Hat);
    wardrobe.ChangeItemIndexDirect(0);
    // The next line reads through this pointer, so the test has to stop here if the hair is
    // missing.
    ASSERT_TRUE(figure.rig.hairGO);
    EXPECT_EQ(figure.rig.hairGO->name, "afro");
}

TEST_F(Dresser, HasAMeshForEveryPiece) {
    for (const WardrobeItem& item : Service<WardrobeCatalogue>().items)
        EXPECT_FALSE(Instantiate(item.itemPrefab).Get<MeshRenderer>().mesh->indices.empty()) << item.itemID;
}

TEST(WardrobeCatalogue, NamesTheEntryThatIsWrong) {
    // Messages give the list and the place in it, counted from zero: of two pieces with the same
    // ID, the second is blamed, as hair[1].
    const std::pair<const char*, const char*> faults[]{
        {R"({"itemID": "a", "itemName": "A", "locked": true})",
         "hair[0]: only hats and glasses can be locked"},
        {R"({"itemID": "a", "itemName": "A"}, {"itemID": "a", "itemName": "B"})",
         "hair[1]: the ID 'a' is used twice"},
        {R"({"itemID": "a"})", "hair[0]: a piece needs"},
    };
    for (const auto& [entries, message] : faults) {
        // The rest of the catalogue is as small as it can be, so the fault comes from the hair
        // entries put in here.
        const Json json = Json::Parse(
            std::string(R"({"skinColours": ["#fff"], "hairColours": ["#000"], "hats": [], "hair": [)") +
            entries + "]}");
        EXPECT_THAT([&] { WardrobeCatalogue{json}; }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace qs
