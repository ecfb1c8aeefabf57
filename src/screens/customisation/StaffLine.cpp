#include "screens/customisation/StaffLine.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/ProfileData.h"
#include "player/avatar/Player.h"

namespace qs {

namespace {

/// Rounded to that many decimals, and never "-0.0": a foot a hair's breadth below the ground is on it.
std::string Rounded(float value, int decimals) {
    std::string text = Format("{:.{}f}", value, decimals);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace

void ShowStaffLine(Text& text, const ProfileData& look) {
    if (!AccountManager::staffUser || !Player::localPlayer) return;
    const SceneObject& avatar = Player::localPlayer->object();
    const Vector3 at = avatar.Position();
    // A heading a hair's breadth west of north is 0, as it is a hair's breadth east.
    const float yaw = std::fmod(std::round(avatar.LocalRotation().EulerAngles().y), 360.0F);
    text.text = Format("{},{},{},{}\n{}", Rounded(at.x, 1), Rounded(at.y, 1), Rounded(at.z, 1),
                       Rounded(yaw, 0), look.GetWardrobeLoadoutHash());
}

}  // namespace qs
