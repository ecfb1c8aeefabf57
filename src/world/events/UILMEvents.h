#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/render/Texture.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Canvas;
class Image;
class LayoutElement;
class Text;
struct LMWebEvent;
struct LMWebEventsData;

/// One card of the events panel.
class UILMEventDisplay : public Component {
public:
    Ref<Image> image;
    Ref<Text> titleText;
    Ref<LayoutElement> aspectRatioFitter;  ///< Of the picture.
    Shared<LMWebEvent> lMEventData;

    void SetData(const Shared<LMWebEvent>& event);
    void OpenURL();

private:
    void ShowPicture(const TexturePtr& picture);

    Lifetime download;  ///< Ends when the card is filled again, so that a late picture is dropped.
};

class POOL_UILMEventDisplay : public ObjectPool<UILMEventDisplay> {};

/// The panel that lists the events of the college's website.
class UILMEvents : public Component {
public:
    Ref<POOL_UILMEventDisplay> poolUILMEventDisplay;  ///< On the column of cards.
    Ref<Canvas> eventsCanvas;
    Ref<Canvas> eventsNotificationCanvas;  ///< The news badge; opening the panel puts it out.
    Shared<LMWebEventsData> eventData;
    std::vector<Ref<UILMEventDisplay>> currentEvents;

    void ToggleEventsUI();
    void CloseEventsUI();

private:
    void OnCreate() override;
    Routine UpdatingEventsData();
    void UpdateBadge(const std::string& seen, const std::string& latest);
    void DisplayContent();
};

}  // namespace qs
