#pragma once

#include "engine/ui/Theme.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Image;
class StackLayout;
class Text;

/// One line of a conversation. Its object is a row across the list, and the bubble stands at one end of it.
class UIDirectChatMessage : public Component {
public:
    Ref<Text> chatText;  ///< Rich.
    Ref<SceneObject> hyperlinkButton;
    Ref<StackLayout> horizontalLayoutGroup;  ///< Inside the bubble.
    Ref<Image> image;
    Paint senderSprite;  ///< The bubble's colours, for an own line and for a received one.
    Paint receiverSprite;
    Ref<SceneObject> boarder;  ///< The tail, which is mirrored for an own line.

    void SetMessage(const std::string& text);
    void SetHyperLink(const std::string& link);
    void SetSender(bool sender);
    void OpenURL();

private:
    std::string url;
};

class POOL_UIDirectChatMessage : public ObjectPool<UIDirectChatMessage> {};

}  // namespace qs
