#pragma once

#include "engine/device/Screen.h"
#include "foundation/util/Singleton.h"
#include "player/wardrobe/WardrobeItem.h"

namespace qs {

class Camera;
class Canvas;
class InputField;
class SkinnedMeshRenderer;
class Slider;
class Text;
class UICustomisationOption;
class Wardrobe;
struct ProfileData;

/// The plain look editor, which the action bar can open in place of the journal. It edits a copy of the
/// profile, kept by its own dresser, so nothing changes until the look is confirmed.
class UICustomisationTab : public Singleton<UICustomisationTab> {
public:
    /// The controls that each orientation has of its own.
    struct Layout {
        Ref<SceneObject> root;
        Ref<InputField> nameInputField;
        Ref<Slider> bodyTypeSkinnySlider, bodyTypeChunkySlider, bodyTypeCurvySlider;
        Ref<UICustomisationOption> skinColourButtons, hairColourButtons;
    };

    Ref<Camera> customisationCamera;
    Ref<Canvas> canvas;
    Ref<SkinnedMeshRenderer> customisationMesh;
    Ref<Wardrobe> wardrobe;
    Ref<Text> staffCustomisationDetailsText;
    Ref<SceneObject> staffCustomisationDetails;
    Event<> OnInvalidName, OnValidName;
    Event<> OnOpened;
    Layout landscape, portrait;

    void CustomisationActive();
    void CustomisationInactive();
    void ConfirmCustomisation();
    void ApplyCustomisation();

    /// The dresser goes on to edit that very profile.
    void UpdateToMatchUserProfile(const Shared<ProfileData>& profile);
    void ResetWardrobe(const ProfileData& profile);
    void RandomiseCharacter();

    void SetName(const std::string& name);
    /// From 0 to 1.
    void SetBodyShapeSlim(float value);
    void SetBodyShapeFull(float value);
    void SetBodyShapeCurved(float value);
    void SetFaction(int faction);
    void ChangeOption(bool next, CustomisationOption option);
    void SetColourIndex(int index, CustomisationOption option);

    /// Brings the layout that is not on screen, or both, in line with the profile.
    void MatchOrientationUI(const ProfileData& profile, bool both);
    void OrientationChanged(ScreenOrientation orientation);
    void UpdateStaffCustomisationIndex();

private:
    void OnEnable() override;
    void OnStart() override;
    void SetBodyShape(float ProfileData::* shape, float value);
    void Edited();

    std::string _name;
};

}  // namespace qs
