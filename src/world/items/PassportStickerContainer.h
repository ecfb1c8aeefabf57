#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "foundation/profile/Faction.h"
#include "screens/journal/NotificationDot.h"

namespace qs {

/// A square of the passport that takes one whole sticker, two halves, four quarters or a mix. Half A lies
/// over quarters A and B, half B over C and D. Each slot's image has a Button beside it.
class PassportStickerContainer : public Component {
public:
    struct StickerInfo {
        std::string dateGained;
        std::string stickerDescription;
        int referenceIndex = 0;
        Ref<Image> linkedImage;
    };

    static inline PeerLocal<Ref<PassportStickerContainer>> passportStickerContainerMain;

    bool _hasSpace = true;
    bool _2x2Available = true;
    bool _2x1Available = true;
    bool _1x1Available = true;
    int _2x2AvailableSlotCount = 1;
    int _2x1AvailableSlotCount = 2;
    int _1x1AvailableSlotCount = 4;

    Ref<Image> _2x2Image, _2x1ImageA, _2x1ImageB, _1x1ImageA, _1x1ImageB, _1x1ImageC, _1x1ImageD;
    std::vector<Ref<Image>> images;
    NotificationDot _2x2NotificationDot, _2x1NotificationDotA, _2x1NotificationDotB, _1x1NotificationDotA,
        _1x1NotificationDotB, _1x1NotificationDotC, _1x1NotificationDotD;
    std::vector<StickerInfo> stickerInfos;

    // Each does nothing when there is no room for its size. A sticker from the profile gets no dot.
    void Add2x2(const Sprite& stickerImage, const std::string& dateGained, const std::string& description,
                bool fromProfileData);
    void Add2x1(const Sprite& stickerImage, const std::string& dateGained, const std::string& description,
                bool fromProfileData);
    void Add1x1(const Sprite& stickerImage, const std::string& dateGained, const std::string& description,
                bool fromProfileData, Faction faction);
    void ClearAllImages();

    void ShowStickerPopup(int referenceIndex);
    void ShowLatestStickerPopup();
    void ButtonOnExit();
    void HidePopupFromContainer();

private:
    struct Sticker {
        Sprite picture;
        Colour colour;
        std::string dateGained;
        std::string description;
        bool fromProfileData;
    };

    void OnCreate() override;
    void Stick(const Sticker& sticker, Image& slot, NotificationDot& dot);
};

}  // namespace qs
