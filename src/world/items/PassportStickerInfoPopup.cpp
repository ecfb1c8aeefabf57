/*
 * Shows a sticker's text and date in a bubble and shifts it sideways when it would leave the
 * screen. ShowPopup sets the text and position, then lets CheckBoundsRepos correct the result.
 */
#include "world/items/PassportStickerInfoPopup.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Text.h"

namespace qs {

void PassportStickerInfoPopup::OnCreate() {
    passportStickerInfoPopup = this;
    HidePopUp();
}

void PassportStickerInfoPopup::ShowPopup(const std::string& date, const std::string& info, Vector2 position) {
    // The texts are escaped before the tags are added, so markup characters inside them show as
    // plain text.
    const std::string dateLine = "<size=70%><i>" + EscapeMarkup(date) + "</i></size>";
    infoText->text = info.empty() ? dateLine : EscapeMarkup(info) + "\n" + dateLine;
    popUpCanvas->SetEnabled(true);
    // Undoes the shifts of the previous showing, which would otherwise add up.
    arrow->anchoredPosition = {};

    RectTransform& bubble = RectTransform::Of(object());
    // New text can change the bubble's size, so it is laid out before its edges are measured.
    bubble.RebuildLayout();
    bubble.SetScreenPosition(position + Vector2{0, float(boxOffset) * popUpCanvas->Root().ScaleFactor()});
    // Once more after the first move has been laid out.
    CheckBoundsRepos();
    CheckBoundsRepos();
}

void PassportStickerInfoPopup::HidePopUp() { popUpCanvas->SetEnabled(false); }

void PassportStickerInfoPopup::CheckBoundsRepos() {
    Log::Info("Checking bounds");
    RectTransform& bubble = RectTransform::Of(object());
    const float pixelsPerUnit = popUpCanvas->Root().ScaleFactor();
    const Rect corners = bubble.ScreenRect();
    const auto shift = [&](float units) {
        bubble.anchoredPosition.x += units;
        arrow->anchoredPosition.x -= units;  // So that it still points at the sticker.
    };

    // Dividing by the scale turns pixels into canvas units: a left edge at -30 with a scale of 2
    // gives 15, and the bubble moves right by 15 plus edgeBuffer.
    if (const float offLeft = -corners.min.x / pixelsPerUnit; offLeft > 0) {
        Log::Info("Offset is {0}, Offscreen left, moving right", offLeft);
        shift(offLeft + edgeBuffer);
    } else {
        Log::Info("MinX not less than 0: {0}", corners.min.x);
    }
    if (const float offRight = (corners.max.x - Screen::Size().x) / pixelsPerUnit; offRight > 0) {
        Log::Info("Offset is {0}, Offscreen right, moving left", offRight);
        shift(-offRight - edgeBuffer);
    }
    bubble.RebuildLayout();
}

}  // namespace qs
