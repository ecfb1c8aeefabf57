#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace qs {

class Canvas;
class RectTransform;
class Text;

/// The passport's one bubble, which tells what a sticker was for.
class PassportStickerInfoPopup : public Component {
public:
    static inline PeerLocal<Ref<PassportStickerInfoPopup>> passportStickerInfoPopup;

    Ref<Canvas> popUpCanvas;
    Ref<Text> infoText;
    Ref<RectTransform> arrow;
    int boxOffset = 100;    ///< Above the sticker's centre, in canvas units.
    float edgeBuffer = 20;  ///< Kept from the screen's edge by a bubble that had to move.

    /// `position` is in pixels.
    void ShowPopup(const std::string& date, const std::string& info, Vector2 position);
    void HidePopUp();

private:
    void OnCreate() override;
    void CheckBoundsRepos();
};

}  // namespace qs
