#include "screens/customisation/StaffLine.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/ProfileData.h"
#include "player/avatar/Player.h"

namespace qs {

void ShowStaffLine(Text& text, const ProfileData& look) {
    if (!AccountManager::staffUser || !Player::localPlayer) return;
    const SceneObject& avatar = Player::localPlayer->object();
    const Vector3 at = avatar.Position();
    text.text = Format("{:.1f},{:.1f},{:.1f},{:.0f}\n{}", at.x, at.y, at.z,
                       avatar.LocalRotation().EulerAngles().y, look.GetWardrobeLoadoutHash());
}

}  // namespace qs
