/*
 * Each late frame, keeps the marker's object on the target's screen point, offset included, while
 * the local player is within reach; 400 squared means 20 metres. Out of reach or off camera, the
 * canvas goes dark.
 */
#include "screens/photo/UIPhotoAlbum.h"

#include "engine/ui/Canvas.h"
#include "foundation/util/Links.h"
#include "screens/widgets/ScreenPoint.h"

namespace qs {

void UIPhotoAlbum::OnLateFrame() {
    const Vector3 place = albumTarget->Position();
    const bool near =
        Player::localPlayer && SqrDistance(Player::localPlayer->object().Position(), place) <= sqrDist;
    const auto point = near ? ScreenPoint(place + offset) : std::nullopt;
    visibilityCanvas->SetEnabled(point.has_value());
    if (point) RectTransform::Of(object()).SetScreenPosition(*point);
}

void UIPhotoAlbum::ToggleAlbum() { OpenLink("/games/qssnapshots/"); }

}  // namespace qs
