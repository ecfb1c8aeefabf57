/*
 * Lays out a passport page as seven overlapping sticker slots and builds the bubble that tells
 * about a sticker. The page component receives each slot's image and notification dot, and hears
 * when the mouse leaves a slot.
 */
#include "campus/world/Passport.h"

#include "screens/journal/NotificationDot.h"
#include "world/items/PassportStickerContainer.h"
#include "world/items/PassportStickerInfoPopup.h"

namespace qs {

PassportStickerContainer& BuildStickerContainer(Ui square) {
    auto& page = square.Add<PassportStickerContainer>();
    // The area is given in shares of the square, from 0 to 1. The image and dot are references to
    // the page's own fields, which this fills in.
    const auto addSlot = [&](Rect area, Ref<Image>& image, NotificationDot& dot) {
        // A little inside its share, since a sticker is stuck on askew.
        auto slot = square.Image().Named("Sticker").Fill(3);
        // Set after Fill, so that the slot is narrowed from the whole square to its share.
        slot.rect().anchorMin = area.min;
        slot.rect().anchorMax = area.max;
        slot.Add<Button>();
        slot.Add<HoverEvents>().onExit.Join(page, [&page](const PointerEvent& event) {
            // A finger leaves as it lifts, which would take the bubble away in the frame that showed it.
            if (event.pointer == PointerEvent::mouse) page.ButtonOnExit();
        });
        image = slot;
        dot.dotCanvas = slot.Box(theme::danger, {12, 12}, theme::round)
                            .Outline(Colour::white, 2)
                            .Anchor(Align::TopRight, {4, 4})
                            .SwitchedOff();
    };
    // One whole, two halves and four quarters all cover the same square, so a page can be divided
    // in different ways.
    addSlot({{0, 0}, {1, 1}}, page._2x2Image, page._2x2NotificationDot);
    addSlot({{0, 0.5F}, {1, 1}}, page._2x1ImageA, page._2x1NotificationDotA);
    addSlot({{0, 0}, {1, 0.5F}}, page._2x1ImageB, page._2x1NotificationDotB);
    addSlot({{0, 0.5F}, {0.5F, 1}}, page._1x1ImageA, page._1x1NotificationDotA);
    addSlot({{0.5F, 0.5F}, {1, 1}}, page._1x1ImageB, page._1x1NotificationDotB);
    addSlot({{0, 0}, {0.5F, 0.5F}}, page._1x1ImageC, page._1x1NotificationDotC);
    addSlot({{0.5F, 0}, {1, 0.5F}}, page._1x1ImageD, page._1x1NotificationDotD);
    return page;
}

PassportStickerInfoPopup& BuildStickerInfoPopup(Ui screen) {
    // The bubble lets the pointer through; otherwise, lying over a slot, it could take the hover
    // away and so close itself.
    Ui bubble = screen.Column("Sticker bubble")
                    .Anchor(Align::Centre)
                    .Pad({14, 10})
                    .Background(theme::ink, theme::radius)
                    .Shadow(8)
                    .PassPointer();
    auto& popUp = bubble.Add<PassportStickerInfoPopup>();
    popUp.popUpCanvas = bubble;
    popUp.boxOffset = 64;

    // A square turned by 45 degrees with its centre on the bubble's lower edge. Half of it shows
    // as a tip about 8.5 high, in the bubble's own colour.
    Ui arrow = bubble.Box(theme::ink, {12, 12}, 2).Anchor(Align::Bottom).Pivot({0.5F, 0.5F});
    arrow.object().SetLocalRotation(Quaternion::Euler({0, 0, 45}));
    popUp.arrow = arrow;
    popUp.infoText = bubble.Text(theme::label.Sized(16).In(Colour::white)).Rich().Centred().MaxWidth(220);
    return popUp;
}

}  // namespace qs
