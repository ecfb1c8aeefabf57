#pragma once

namespace qs {

class SceneObject;
class TravelToScene;

/// Adds the journal, chat, photo mode, menus and tips. For clients only, after the player's HUD.
void BuildScreens();

/// Adds the boards, the podium and the album's stand. A dedicated server gets only what is solid of them.
void BuildHallOfFame();

/// For the player template on a client, after its GlobalChat and Hoverable: the speech bubble, the avatar's
/// own tooltip and the selfie countdown.
void AddAvatarOverlays(SceneObject& player);

/// Offers a journey from that travel point while the local player stands within `reach` metres of it.
/// Does nothing on a dedicated server.
void AddTravelPrompt(TravelToScene& travelPoint, float reach = 3);

}  // namespace qs
