/*
 * Carries the player's faction and name into the working copy of the look, and from there to the
 * player. A faction chosen in the book recolours it at once but stays in the working copy until
 * ApplyCustomisation. A changed name typed in the book first needs the account manager's answers,
 * and awaitingNameCheckConfirmation turns away further confirmations meanwhile. SetUserName and
 * RandomiseCharacter apply their name directly, without that check.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/LocalProfile.h"
#include "screens/customisation/StaffLine.h"
#include "screens/journal/UIJournal.h"
#include "screens/widgets/UIPolygonBadge.h"

namespace qs {
namespace {

// A changed name of length 2 is refused, one of length 3 goes on to the account check.
constexpr int shortestName = 3;

struct Badge {
    float sides;
    float rotation;  ///< Radians.
    Colour UIJournal::* colour;
};

// Indexed by the number of the Faction, so the rows must keep that order. The first and third both
// have four sides; they differ in colour and by a turn of 0.8 radians, about 46 degrees.
constexpr std::array<Badge, factionCount> badges{{{4, 0.8F, &UIJournal::factionColourCT},
                                                  {48, 0, &UIJournal::factionColourFA},
                                                  {4, 0, &UIJournal::factionColourVC},
                                                  {3, 0, &UIJournal::factionColourAA},
                                                  {5, 0, &UIJournal::factionColourGEN},
                                                  {5, 0, &UIJournal::factionColourGEN}}};

}  // namespace

// The faction

void UIJournal::UpdateWithFaction(bool fromFactionChangeButton, int chosenFaction) {
    // A faction picked with the button is not in the local profile yet, so it has to be passed in;
    // otherwise chosenFaction is ignored.
    const Faction faction = fromFactionChangeButton ? Faction(chosenFaction) : LocalProfile()->faction;
    for (Image* image :
         {XPBar_Image, JournalCategoryHL_Image, CustomisationCategoryHL_Image, HLHats_Image, HLGlasses_Image,
          HLHair_Image, HLMustache_Image, HLBeard_Image, HLBag_Image, JournalInventoryHL_Image}) {
        image->colour = ProfileDataExtensions::GetColour(faction);
    }

    if (int(faction) < factionCount) {
        const Badge& badge = badges.at(std::size_t(faction));
        Material& material = playerFactionIcon->material;
        material.SetFloat("NumberOfSides", badge.sides);
        material.SetFloat("PolygonRotation", badge.rotation);
        material.SetFloat("PolygonScale", 0.7F);
        material.SetColour("MainColor", this->*badge.colour);
    }
    OnFactionShown.Raise(faction);
    CheckCustomisationUnlocks(wardrobe->profileData);
}

void UIJournal::ChangeFactionFromUi() {
    Log::Info("Current  faction is: {0}, updated is: {1}", currentFaction, updatedFaction);
    if (AccountManager::staffUser) return;

    // Steps through the faculties and wraps: if facultyCount is 4, then 2 becomes 3, and 3 or
    // anything above becomes 0. currentFaction is left alone, which is how ApplyCustomisation
    // notices the change.
    updatedFaction = updatedFaction < facultyCount - 1 ? updatedFaction + 1 : 0;
    wardrobe->profileData->faction = Faction(updatedFaction);
    UpdateWithFaction(true, updatedFaction);
    wardrobe->UpdateFactionColour();
}

void UIJournal::UpdateStaffCustomisationIndex() {
    ShowStaffLine(*staffCustomisationDetailsText, *wardrobe->profileData);
}

// The name

void UIJournal::RefuseName(const std::string& reason) {
    OnInvalidName.Raise();
    OnInvalidNameError.Raise(reason);
}

// Only a taken name raises the refusal events; an unexpected answer is just logged.
bool UIJournal::NameMayBeTaken(int answer) {
    if (answer == AccountManager::nameIsFree || answer == AccountManager::nameIsOwn) return true;
    if (answer == AccountManager::nameIsTaken) {
        RefuseName("Username Unavailable");
    } else {
        Log::Error("Unexpected response for Display Name Check");
    }
    return false;
}

void UIJournal::CheckUsername(const std::string& username) {
    awaitingNameCheckConfirmation = true;
    const auto answered = [this](int answer) {
        awaitingNameCheckConfirmation = false;
        // The player's own name passes the check but raises neither event; only a free one is
        // reported as valid.
        if (NameMayBeTaken(answer) && answer == AccountManager::nameIsFree) OnValidName.Raise();
    };
    AccountManager::Instance()->CheckValidDisplayName(username, {*this, answered});
}

void UIJournal::ConfirmCustomisation() {
    if (awaitingNameCheckConfirmation) return;
    _name = nameInputField->Value();
    // An unchanged name skips both the length rule and the account check, so a look can be saved
    // under an old short name.
    if (_name == LocalProfile()->nickname) return CompleteCustomisation(_name);
    if (TextLength(_name) < shortestName) return OnInvalidName.Raise();

    // Both callbacks hold their own copy of the name, as they may run after this method has
    // returned.
    const auto renamed = [this, name = _name](bool succeeded, const std::string& message) {
        awaitingNameCheckConfirmation = false;
        if (succeeded) return CompleteCustomisation(name);
        RefuseName(message);
    };
    const auto answered = [this, renamed, name = _name](int answer) {
        // A free name must still be claimed, so the flag stays set until renamed runs. The
        // player's own name needs no claim and completes below.
        if (answer == AccountManager::nameIsFree)
            return AccountManager::Instance()->SetDisplayName(name, {*this, renamed});
        awaitingNameCheckConfirmation = false;
        if (NameMayBeTaken(answer)) CompleteCustomisation(name);
    };
    awaitingNameCheckConfirmation = true;
    AccountManager::Instance()->CheckValidDisplayName(_name, {*this, answered});
}

// Saving

void UIJournal::CompleteCustomisation(const std::string& name) {
    awaitingNameCheckConfirmation = false;
    wardrobe->profileData->nickname = name;
    ApplyCustomisation();
    OnValidName.Raise();
    CustomisationInactive();
    Player::localPlayer->DeactivateMouseForGamepad();
}

void UIJournal::ApplyCustomisation() {
    const bool factionChanged = updatedFaction != currentFaction;
    if (factionChanged) {
        currentFaction = updatedFaction;
        wardrobe->profileData->faction = Faction(updatedFaction);
        wardrobe->UpdateFactionColour();
    }
    // Must come before UpdateWithFaction(false, 0), which takes the faction from the local
    // profile.
    Player::localPlayer->UpdateProfileCustomisation(wardrobe->profileData);
    if (factionChanged) UpdateWithFaction(false, 0);
    CheckCustomisationUnlocks(wardrobe->profileData);
}

void UIJournal::SetUserName(const std::string& userName) {
    // Replaces the working copy with the stored look, so unsaved edits are dropped; the nickname
    // is therefore written afterwards.
    UpdateToMatchUserProfile(LocalProfile());
    wardrobe->profileData->nickname = userName;
    nameInputField->SetValueSilently(userName);
    ApplyCustomisation();
}

void UIJournal::RandomiseCharacter(const std::string& userName) {
    const Shared<ProfileData> look = ProfileData::RandomiseChar();
    look->nickname = userName;
    UpdateToMatchUserProfile(look);
    nameInputField->SetValueSilently(userName);
    ApplyCustomisation();
}

}  // namespace qs
