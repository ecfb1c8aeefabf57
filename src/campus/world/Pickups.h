#pragma once

namespace qs {

class SceneObject;

/// Registers the networked templates of pot plants and sticky notes.
void RegisterPickupTemplates();

/// The points on which the server puts pot plants, and the free coffees.
void BuildPickups(SceneObject& parent);

constexpr const char* stickyNoteTemplate = "Sticky note";

}  // namespace qs
