#pragma once

namespace qs {

class SceneObject;

/// The held-item action of the pennant that anyone may borrow at the stage; it is no item.
constexpr int pennantAction = 100;

/// On every peer, since they stand in the way: items and wardrobe pieces on stands, and trees to shake.
void BuildFinds(SceneObject& parent);

/// The objects that open a menu of the action bar, and the pennants.
void BuildMenuObjects(SceneObject& parent);

}  // namespace qs
