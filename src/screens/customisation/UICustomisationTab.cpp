/*
 * Opens, feeds and closes the look editor around one working profile held by the wardrobe. Opening
 * copies the player's look into a fresh profile and dresses the preview mesh with it. Name, body
 * shape and colour edits write to wardrobe->profileData and then bring the layout that is off
 * screen up to date, so that turning the device shows the same values. ConfirmCustomisation checks
 * the name, hands the working profile to the player and closes the editor, while
 * CustomisationInactive alone closes it without applying.
 */
#include "screens/customisation/UICustomisationTab.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Ui.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/ui/UICanvasScalerOrientation.h"
#include "foundation/util/BannedWords.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/customisation/StaffLine.h"
#include "screens/customisation/UICustomisationOption.h"

namespace qs {
namespace {

// The profile keeps body shapes from 0 to 100 and the sliders run from 0 to 1, so a stored 40
// shows as 0.4.
constexpr float fullShape = 100;

bool IsShownInPortrait() { return IsPortrait(UICanvasScalerOrientation::orientation()); }

// Values are set silently and colours with skipSet, since a control that reported them as edits
// would lead straight back here.
void Show(const UICustomisationTab::Layout& layout, const ProfileData& profile) {
    layout.nameInputField->SetValueSilently(profile.nickname);
    layout.bodyTypeSkinnySlider->SetValueSilently(profile.bodyShapeSlim / fullShape);
    layout.bodyTypeChunkySlider->SetValueSilently(profile.bodyShapeFull / fullShape);
    layout.bodyTypeCurvySlider->SetValueSilently(profile.bodyShapeCurved / fullShape);
    layout.skinColourButtons->SetColour(profile.skinColourIndex, true);
    layout.hairColourButtons->SetColour(profile.hairColourIndex, true);
}

}  // namespace

void UICustomisationTab::OnEnable() {
    Listen(UICanvasScalerOrientation::OnScreenOrientationChanged, &UICustomisationTab::OrientationChanged);
    Listen(UICharacterActions::OnCustomisationActivated, &UICustomisationTab::CustomisationActive);
    OrientationChanged(UICanvasScalerOrientation::orientation());
}

void UICustomisationTab::OnStart() { RectTransform::Of(object()).RebuildLayout(); }

void UICustomisationTab::CustomisationActive() {
    if (!Player::localUserProfile) return;
    Player::localPlayer->ControllerDisabled(true, false);
    customisationCamera->SetEnabled(true);
    canvas->SetEnabled(true);
    staffCustomisationDetails->SetActive(AccountManager::staffUser);

    // A new object for each opening, so edits that were not confirmed last time are left behind
    // with the old one.
    const auto workingCopy = Shared<ProfileData>::New();
    workingCopy->CopyLookFrom(*Player::localUserProfile->data.Get());
    _name = workingCopy->nickname;
    UpdateToMatchUserProfile(workingCopy);
    (IsShownInPortrait() ? portrait : landscape).nameInputField->Select();
    OnOpened.Raise();
}

void UICustomisationTab::CustomisationInactive() {
    // The player may already be gone when the editor closes, but the camera and canvas must still
    // be switched off.
    if (Player::localPlayer) Player::localPlayer->ControllerDisabled(false, false);
    customisationCamera->SetEnabled(false);
    canvas->SetEnabled(false);
    staffCustomisationDetails->SetActive(false);
    UICharacterActions::Instance()->ToggleCustomisation();
}

void UICustomisationTab::ConfirmCustomisation() {
    // A name of two characters or fewer raises OnInvalidName and leaves the editor open with
    // nothing applied.
    if (TextLength(_name) < 3) return OnInvalidName.Raise();
    ApplyCustomisation();
    OnValidName.Raise();
    CustomisationInactive();
}

void UICustomisationTab::ApplyCustomisation() {
    if (Player::localPlayer) Player::localPlayer->UpdateProfileCustomisation(wardrobe->profileData);
}

// The wardrobe takes the profile first, because ResetWardrobe edits and reads it through
// wardrobe->profileData.
void UICustomisationTab::UpdateToMatchUserProfile(const Shared<ProfileData>& profile) {
    wardrobe->UpdateForeignCharacter(profile, customisationMesh, false, false);
    ResetWardrobe(*profile);
}

void UICustomisationTab::ResetWardrobe(const ProfileData& profile) {
    wardrobe->customiseCharacter = customisationMesh;
    SetColourIndex(profile.skinColourIndex, CustomisationOption::Skin);
    SetColourIndex(profile.hairColourIndex, CustomisationOption::Hair);
    wardrobe->ChoosePiecesOf(profile);
    // The colour calls above refresh only the hidden layout, so both are filled here, including
    // the one the player sees.
    MatchOrientationUI(profile, true);
    UpdateStaffCustomisationIndex();
}

void UICustomisationTab::RandomiseCharacter() {
    if (AccountManager::staffUser) return;
    const auto profile = ProfileData::RandomiseChar();
    // The random look must not cost the player a typed name, so it is carried over before the new
    // profile replaces the old one in the wardrobe.
    profile->nickname = wardrobe->profileData->nickname;
    UpdateToMatchUserProfile(profile);
}

void UICustomisationTab::SetName(const std::string& name) {
    _name = BannedWords::isBanned(name) ? "#@*%!" : name;
    wardrobe->profileData->nickname = _name;
    MatchOrientationUI(*wardrobe->profileData, false);
}

void UICustomisationTab::SetBodyShapeSlim(float value) { SetBodyShape(&ProfileData::bodyShapeSlim, value); }
void UICustomisationTab::SetBodyShapeFull(float value) { SetBodyShape(&ProfileData::bodyShapeFull, value); }
void UICustomisationTab::SetBodyShapeCurved(float value) {
    SetBodyShape(&ProfileData::bodyShapeCurved, value);
}

// The member pointer selects which of the three shapes to write, so the sliders share one path: a
// value of 0.4 is stored as 40 before the mesh is updated.
void UICustomisationTab::SetBodyShape(float ProfileData::* shape, float value) {
    (*wardrobe->profileData).*shape = value * fullShape;
    wardrobe->UpdateBodyShape(customisationMesh);
    Edited();
}

void UICustomisationTab::SetFaction(int faction) {
    // Staff accounts keep the faction they have, just as they are kept from randomising.
    if (AccountManager::staffUser) return;
    wardrobe->profileData->faction = Faction(faction);
    wardrobe->UpdateFactionColour();
}

void UICustomisationTab::ChangeOption(bool next, CustomisationOption option) {
    using enum CustomisationOption;
    static const std::map<CustomisationOption, Wardrobe::Category> categories{
        {Hats, Wardrobe::Hat},           {Hair, Wardrobe::Hair},
        {Clothing, Wardrobe::Outfit},    {Glasses, Wardrobe::FacialAccessory},
        {Mustache, Wardrobe::Moustache}, {Beard, Wardrobe::Beard}};
    // Skin has no entry in the map, and at() would throw for it.
    if (option != Skin) wardrobe->customiseIndex = categories.at(option);
    wardrobe->ChangeItemIndex(next);
    UpdateStaffCustomisationIndex();
}

// Options other than skin and hair change no colour here, though the refresh still runs.
void UICustomisationTab::SetColourIndex(int index, CustomisationOption option) {
    if (option == CustomisationOption::Skin) wardrobe->ChangeSkinColour(index);
    if (option == CustomisationOption::Hair) wardrobe->ChangeHairColour(index);
    Edited();
}

void UICustomisationTab::Edited() {
    MatchOrientationUI(*wardrobe->profileData, false);
    UpdateStaffCustomisationIndex();
}

// With `both` off, only the layout out of sight is written: in portrait that is the landscape one.
// The control under the player's finger is thus not overwritten in the middle of an edit.
void UICustomisationTab::MatchOrientationUI(const ProfileData& profile, bool both) {
    if (both || IsShownInPortrait()) Show(landscape, profile);
    if (both || !IsShownInPortrait()) Show(portrait, profile);
}

void UICustomisationTab::OrientationChanged(ScreenOrientation orientation) {
    portrait.root->SetActive(IsPortrait(orientation));
    landscape.root->SetActive(!IsPortrait(orientation));
}

void UICustomisationTab::UpdateStaffCustomisationIndex() {
    // ShowStaffLine returns at once for players who are not staff, so this can be called after an
    // edit without a check.
    ShowStaffLine(*staffCustomisationDetailsText, *wardrobe->profileData);
}

}  // namespace qs
