#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Vector2.h"

namespace qs {

class CanvasGroup;
class Hoverable;
class Player;
class Text;

/// The tooltip over what the player points at. The scene has one that is shared; an avatar has its own,
/// which can be selected to start a direct chat. Its own rectangle is the box.
class UIHoverText : public Component {
public:
    static inline PeerLocal<Ref<UIHoverText>> instance;

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<SceneObject> upArrow;
    Ref<SceneObject> downArrow;
    Ref<SceneObject> chatButton;
    Ref<Hoverable> targetHoverable;
    int hovering = 0;  ///< Above 0 it wants to show.
    bool showing = false;
    bool flipped = false;   ///< The box hangs below its point.
    bool singleton = true;  ///< It is the shared one.
    float standOff = 8;     ///< Canvas units from its point up to the box, which its tail spans.

    void SetDetails(Hoverable& hoverable);
    void Hide(bool clear);
    void Hide() { --hovering; }
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    void InitiateChat();
    /// The pointer rests on it, on its way to the chat button or there already.
    bool IsUnderPointer() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void SetSelected(bool selected);
    void SetFlipped(bool below);
    std::optional<Vector2> TargetOnScreen() const;

    Ref<CanvasGroup> canvasGroup;
    Ref<Player> player;
};

}  // namespace qs
