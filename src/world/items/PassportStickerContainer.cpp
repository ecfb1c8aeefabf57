/*
 * Fits stickers of three sizes into one square. Each Add method picks the next slot from the
 * counts of free ones, adjusts the counts for what the sticker covers, and calls Stick, which
 * shows the picture and ties the slot's button to the info pop-up. Slots fill in a fixed order, A
 * first, and are freed only all together by ClearAllImages.
 */
#include "world/items/PassportStickerContainer.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "screens/journal/UIJournal.h"
#include "world/items/PassportStickerInfoPopup.h"

namespace qs {

void PassportStickerContainer::OnCreate() {
    passportStickerContainerMain = this;
    // Must be filled before ClearAllImages, which walks this list to reset the slots.
    images = {_2x2Image, _2x1ImageA, _2x1ImageB, _1x1ImageA, _1x1ImageB, _1x1ImageC, _1x1ImageD};
    ClearAllImages();
}

void PassportStickerContainer::Add2x2(const Sprite& stickerImage, const std::string& dateGained,
                                      const std::string& description, bool fromProfileData) {
    // True only while the square is empty, since every Add method clears it.
    if (!_2x2Available) return;
    _hasSpace = _2x2Available = _2x1Available = _1x1Available = false;
    _2x2AvailableSlotCount = _2x1AvailableSlotCount = _1x1AvailableSlotCount = 0;
    Stick({stickerImage, Colour::white, dateGained, description, fromProfileData}, *_2x2Image,
          _2x2NotificationDot);
}

void PassportStickerContainer::Add2x1(const Sprite& stickerImage, const std::string& dateGained,
                                      const std::string& description, bool fromProfileData) {
    if (!_2x1Available) return;
    const Sticker sticker{stickerImage, Colour::white, dateGained, description, fromProfileData};
    // The square is still empty, so half A is used. That leaves half B, or quarters C and D in its
    // place.
    if (_2x1AvailableSlotCount == 2) {
        _2x1AvailableSlotCount = 1;
        _1x1AvailableSlotCount = 2;
        Stick(sticker, *_2x1ImageA, _2x1NotificationDotA);
    } else if (_2x1AvailableSlotCount == 1) {
        _2x1Available = false;
        _2x1AvailableSlotCount = 0;
        // Two free quarters can only be C and D, which half B now covers. A count of 3 means that
        // quarter B is still open, and Add1x1 settles that case.
        if (_1x1AvailableSlotCount == 2) {
            _1x1AvailableSlotCount = 0;
            _hasSpace = false;
        }
        Stick(sticker, *_2x1ImageB, _2x1NotificationDotB);
    } else {
        return;
    }
    _2x2Available = false;
    _2x2AvailableSlotCount = 0;
}

void PassportStickerContainer::Add1x1(const Sprite& stickerImage, const std::string& dateGained,
                                      const std::string& description, bool fromProfileData, Faction faction) {
    if (!_1x1Available) return;
    // Only quarters are tinted by faction; the larger sizes are always white.
    const Colour tint =
        faction == Faction::general ? Colour::white : ProfileDataExtensions::GetColour(faction);
    const Sticker sticker{stickerImage, tint, dateGained, description, fromProfileData};
    switch (_1x1AvailableSlotCount) {
        case 4:
            // Quarter A rules out half A, so one half and three quarters remain.
            _2x1AvailableSlotCount = 1;
            _1x1AvailableSlotCount = 3;
            Stick(sticker, *_1x1ImageA, _1x1NotificationDotA);
            break;
        // After a quarter, a half and another quarter, the free halves and quarters go from 2 and
        // 4 to 1 and 3, then 0 and 3, and here the quarters drop to 0.
        case 3:
            _1x1Available = _2x1AvailableSlotCount != 0;  // Else half B covers the other two quarters.
            _1x1AvailableSlotCount = _1x1Available ? 2 : 0;
            Stick(sticker, *_1x1ImageB, _1x1NotificationDotB);
            break;
        // The upper slots are taken, by half A or by quarters A and B, so this goes to C and half
        // B is lost.
        case 2:
            _2x1Available = false;
            _2x1AvailableSlotCount = 0;
            _1x1AvailableSlotCount = 1;
            Stick(sticker, *_1x1ImageC, _1x1NotificationDotC);
            break;
        case 1:
            _2x1Available = _1x1Available = false;
            _2x1AvailableSlotCount = _1x1AvailableSlotCount = 0;
            Stick(sticker, *_1x1ImageD, _1x1NotificationDotD);
            break;
        default: return;
    }
    _2x2Available = false;
}

void PassportStickerContainer::Stick(const Sticker& sticker, Image& slot, NotificationDot& dot) {
    slot.sprite = sticker.picture;
    slot.colour = sticker.colour;
    slot.keepAspect = true;
    SceneObject& slotObject = slot.object();
    // Tilts the slot by up to 20 degrees either way from its current rotation. ClearAllImages
    // resets the rotation, so tilts do not add up when a slot is filled again.
    slotObject.SetLocalRotation(slotObject.LocalRotation() *
                                Quaternion::Euler({0, 0, float(Random::Int(-20, 20))}));
    slotObject.SetActive(true);

    if (!sticker.fromProfileData) {
        dot.ShowNotificationDot(true);
        UIJournal::Instance()->passportStickerNotifactionDots.push_back(&dot);
    }

    // Taken before push_back, so it is the position of the new entry: with two stickers present,
    // the third gets 2. The button keeps the index and not a reference, because the vector may
    // move its entries as it grows.
    const int index = int(stickerInfos.size());
    stickerInfos.push_back({sticker.dateGained, sticker.description, index, slot});
    slotObject.Get<Button>().onClick.Join(*this, [this, index] { ShowStickerPopup(index); });
}

void PassportStickerContainer::ClearAllImages() {
    for (Image* slot : images) {
        slot->sprite = {};
        slot->colour = Colour::clear;
        slot->object().SetLocalRotation({});
        // Otherwise a refilled slot would also run its old handler, with an index from the cleared
        // list.
        slot->object().Get<Button>().onClick.Leave(*this);
        slot->object().SetActive(false);  // The slots overlap, and an empty one must not catch the pointer.
    }
    for (NotificationDot* dot :
         {&_2x2NotificationDot, &_2x1NotificationDotA, &_2x1NotificationDotB, &_1x1NotificationDotA,
          &_1x1NotificationDotB, &_1x1NotificationDotC, &_1x1NotificationDotD}) {
        dot->ShowNotificationDot(false);
    }
    _hasSpace = _2x2Available = _2x1Available = _1x1Available = true;
    _2x2AvailableSlotCount = 1;
    _2x1AvailableSlotCount = 2;
    _1x1AvailableSlotCount = 4;
    stickerInfos.clear();
}

void PassportStickerContainer::ShowStickerPopup(int referenceIndex) {
    // An index without a sticker makes at throw std::out_of_range.
    const StickerInfo& info = stickerInfos.at(referenceIndex);
    PassportStickerInfoPopup::passportStickerInfoPopup->ShowPopup(info.dateGained, info.stickerDescription,
                                                                  info.linkedImage->rect().ScreenPosition());
}

void PassportStickerContainer::ShowLatestStickerPopup() {
    Log::Info("stickerInfosCount: {0}", stickerInfos.size());
    // The check is needed because back on an empty vector is undefined.
    if (!stickerInfos.empty()) ShowStickerPopup(stickerInfos.back().referenceIndex);
}

void PassportStickerContainer::ButtonOnExit() { HidePopupFromContainer(); }

void PassportStickerContainer::HidePopupFromContainer() {
    PassportStickerInfoPopup::passportStickerInfoPopup->HidePopUp();
}

}  // namespace qs
