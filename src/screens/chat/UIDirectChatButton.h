#pragma once

#include "foundation/profile/Faction.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Image;
class POOL_UIDirectChatButton;
class Text;
class UIDirectChatPage;

/// The tab of a conversation: the partner's initial on the colour of the partner's faction.
class UIDirectChatButton : public Component {
public:
    Ref<Text> buttonText;
    Ref<Image> arrowImage;
    Ref<Image> buttonImage;
    Ref<SceneObject> notification;
    Ref<SceneObject> border;     ///< Shown while the panel is minimised.
    Ref<Image> minimiseOverlay;  ///< Shown while it is open.

    void SetPage(UIDirectChatPage& page, POOL_UIDirectChatButton& pool);
    void Activate();
    void SetOpen(bool open);
    void SetLetter(char32_t letter, Faction faction);
    void SetSelected(bool selected);
    void EnableNotification();
    void DisableNotification();
    void Dispose();

private:
    Routine Pulse();

    Ref<UIDirectChatPage> uIDirectChatPage;
    Ref<POOL_UIDirectChatButton> poolUIDirectChatButton;
    RoutineHandle pulse;
};

class POOL_UIDirectChatButton : public ObjectPool<UIDirectChatButton> {};

}  // namespace qs
