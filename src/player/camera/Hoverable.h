#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace qs {

class UIHoverText;

/// Names its object in a tooltip while the pointer is on it. One with a tooltip of its own can be pinned.
class Hoverable : public Component {
public:
    /// With the one that is now pinned, or null to unpin all.
    static inline StaticEvent<Hoverable*> OnNewHoverStay;

    std::string hoverTitle;
    std::string hoverDescription;
    Vector3 hoverOffset;
    Ref<UIHoverText> overrideUIHoverText;  ///< With none it uses the shared tooltip.
    bool overrideStay = false;             ///< Pinned.

    virtual void HoverOn();
    virtual void HoverOff();
    /// A tooltip that is showing keeps its text until the next HoverOn.
    virtual void SetDetails(std::string title, std::string description);

    /// Keeps the tooltip up and clickable for five seconds, or until the player walks off or pins another.
    void HoverStayOn();
    void HoverStay(Hoverable* pinned);

protected:
    void OnEnable() override;

private:
    UIHoverText* Tooltip() const;
    void OnDestinationSet(Vector3 destination, bool showMarker);
    Routine UnpinLater();
};

/// A hover target that raises events in place of showing a tooltip.
class HoverableCustom : public Hoverable {
public:
    Event<> onHover;
    Event<> offHover;

    void HoverOn() override { onHover.Raise(); }
    void HoverOff() override { offHover.Raise(); }
};

}  // namespace qs
