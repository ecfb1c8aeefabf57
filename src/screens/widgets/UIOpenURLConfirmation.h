#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;
class Image;
class Text;
namespace Corbel::Items {
class ItemContainer;
}
using Corbel::Items::ItemContainer;

/// Shows where an item's link leads before it is opened. The journal binds its buttons.
class UIOpenURLConfirmation : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Image> iconImage;
    Ref<Text> itemTitle;
    Ref<Text> itemDescription;
    Ref<Text> itemURL;

    void Enable(const ItemContainer& itemContainer);
    void Disable();
};

}  // namespace qs
