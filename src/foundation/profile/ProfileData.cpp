/*
 * Implements the profile's own rules: which awards are signed, how XP and level stay in step, how
 * a look is copied or written as text, and what others may see. The functions work on the profile
 * in hand, except that SetXP needs the title settings to be loaded.
 */
#include "foundation/profile/ProfileData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"

namespace qs {

bool XPHistory::Has(const std::string& signature) const {
    return std::ranges::any_of(signatures, [&](const std::string& paid) { return paid == signature; });
}

// Keeps the signatures unique; the caller can take true as leave to pay.
bool XPHistory::Add(const std::string& signature) {
    if (Has(signature)) return false;
    signatures.emplace_back(signature);
    return true;
}

Shared<ProfileData> ProfileData::BlankChar() {
    auto profile = Shared<ProfileData>::New();
    // The upper bound is left out, so this gives 0 to 3 and never guest or general.
    profile->faction = Faction(Random::Int(0, facultyCount));
    return profile;
}

// Takes 64 bits so that a caller can add to the XP without overflow before the clamp. The level
// comes from the clamped XP, so the two agree.
void ProfileData::SetXP(std::int64_t value) {
    XP = int(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    level = AccountManager::titleSettings()->xpSettings.LevelFor(XP);
}

std::string ProfileData::GetWardrobeLoadoutHash() const {
    return Format("{},{},{},{},{},{},{},{},{:.0f},{:.0f},{:.0f}", skinColourIndex, hairColourIndex,
                  shirtPantsIndex, hatPrefabIndex, hairPrefabIndex, beardPrefabIndex, stachePrefabIndex,
                  accessoriesPrefabIndex, std::round(bodyShapeFull), std::round(bodyShapeCurved),
                  std::round(bodyShapeSlim));
}

// May be given the profile itself, as UserProfile does; each field is then assigned to itself.
void ProfileData::CopyLookFrom(const ProfileData& other) {
    nickname = other.nickname;
    faction = other.faction;
    skinColourIndex = other.skinColourIndex;
    hairColourIndex = other.hairColourIndex;
    shirtPantsIndex = other.shirtPantsIndex;
    hatPrefabIndex = other.hatPrefabIndex;
    hairPrefabIndex = other.hairPrefabIndex;
    beardPrefabIndex = other.beardPrefabIndex;
    stachePrefabIndex = other.stachePrefabIndex;
    accessoriesPrefabIndex = other.accessoriesPrefabIndex;
    bodyShapeFull = other.bodyShapeFull;
    bodyShapeCurved = other.bodyShapeCurved;
    bodyShapeSlim = other.bodyShapeSlim;
}

bool ProfileData::HasNickname() const { return TextLength(nickname) > 2; }

Shared<ProfileData> PublicView(const Shared<ProfileData>& profile) {
    if (!profile) return {};
    // Works on a copy, so that blanking the address and the chats leaves the owner's profile
    // whole.
    auto view = Shared<ProfileData>::New(*profile);
    view->email = "";
    view->directChats.clear();
    return view;
}

}  // namespace qs
