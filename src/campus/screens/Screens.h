#pragma once

namespace qs {

class SceneObject;
class TravelToScene;

/// Adds the journal, chat, photo mode, menus, tips and the hall of fame. For clients only, after the main
/// wardrobe and the player's HUD.
void BuildScreens();

/// For the player template on a client, after its GlobalChat and Hoverable: the speech bubble, the avatar's
/// own tooltip and the selfie countdown.
void AddAvatarOverlays(SceneObject& player);

/// Offers a journey from that travel point while the local player stands within `reach` metres of it.
/// Does nothing on a dedicated server.
void AddTravelPrompt(TravelToScene& travelPoint, float reach = 3);

}  // namespace qs
