/*
 * Puts stickers on the passport's blocks, turns its pages and plays the pop of a sticker block.
 * AddPassportSticker looks up the sprite row for a sticker and offers it to the blocks in order
 * until one has room. A newly earned sticker is then appended to the profile's progression, while
 * PopulatePassportStickersFromData replays stored ones with fromProfileData set, so that they are
 * not stored again. PopupPassportUI opens the Credits category and runs DelayStickerTween, with
 * poppingBlocks keeping a block from being popped twice at once.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/util/Dates.h"
#include "screens/LocalProfile.h"
#include "screens/journal/UIJournal.h"
#include "world/items/PassportStickerContainer.h"

namespace qs {
namespace {

/// False when the block has no room for a sticker of that size.
bool Stick(PassportStickerContainer& block, const UIJournal::StickerTypeSprite& row,
           const PassportStickerData& data, bool fromProfileData) {
    using Size = UIJournal::PassportStickerType;
    if (!block._hasSpace) return false;

    // The size comes from the row and is not traded for another: a block with only its 1x1 place
    // free turns down a 2x2 sticker, and the caller tries the next block.
    if (row.passportStickerType == Size::Quest_2x2 && block._2x2Available) {
        block.Add2x2(row.sprite, data.dateAchieved, data.description, fromProfileData);
    } else if (row.passportStickerType == Size::Quest_2x1 && block._2x1Available) {
        block.Add2x1(row.sprite, data.dateAchieved, data.description, fromProfileData);
    } else if (row.passportStickerType == Size::XP_1x1 && block._1x1Available) {
        block.Add1x1(row.sprite, data.dateAchieved, data.description, fromProfileData, data.stickerFaction);
    } else {
        return false;
    }
    return true;
}

}  // namespace

const UIJournal::StickerTypeSprite* JournalExtensions::GetStickerTypeSprite(
    const std::vector<UIJournal::StickerTypeSprite>& stickerTypeSprites,
    const PassportStickerData& stickerData) {
    const StickerType type = stickerData.stickerType;
    // These two types have a row per faction. For the others the faction is ignored and the first
    // row of the type wins.
    const bool byFaction = type == StickerType::Event || type == StickerType::FactionQuestComplete;
    for (const UIJournal::StickerTypeSprite& row : stickerTypeSprites) {
        // Points into the caller's table, so it holds only as long as that vector is not changed.
        if (row.stickerType == type && (!byFaction || row.faction == stickerData.stickerFaction)) return &row;
    }
    return nullptr;
}

PassportStickerContainer* UIJournal::AddPassportSticker(const Shared<PassportStickerData>& data,
                                                        bool fromProfileData) {
    const StickerTypeSprite* row = JournalExtensions::GetStickerTypeSprite(stickerTypeSprites, *data);
    // Null means that nothing was placed and nothing stored, either because the type has no row
    // or, further down, because no block had room.
    if (!row) return nullptr;

    for (const auto& block : passportStickerContainers) {
        if (!Stick(*block, *row, *data, fromProfileData)) continue;
        // Runs only once a block has taken the sticker, so a sticker without a place never enters
        // the progression.
        if (!fromProfileData) {
            PassportUpdateStickerProgression(data);
            DotOf(JournalCategory::Credits).ShowNotificationDot(true);
        }
        return block;
    }
    return nullptr;
}

void UIJournal::PassportUpdateStickerProgression(const Shared<PassportStickerData>& data) {
    const auto progression = LocalProfile()->passportStickerProgression;
    progression->passportStickerProgression.push_back(data);
    Player::localUserProfile->UpdatePassportStickerProgression(progression);
}

void UIJournal::PopulatePassportStickersFromData(const Shared<ProfileData>& profileData) {
    if (!profileData->passportStickerProgression) return;
    const auto& stickers = profileData->passportStickerProgression->passportStickerProgression;
    for (const auto& sticker : stickers) {
        // The flag must be true. Otherwise AddPassportSticker would append to the local profile's
        // list, which may be the very one this loop is walking.
        AddPassportSticker(sticker, true);
        Log::Info("Added Sticker, {}", std::string(sticker->description));
    }
    Log::Info("Sticker count:, {0}", stickers.size());
}

void UIJournal::SetPassportPage(int specificPage) {
    // Parent A alone sets the number of spreads; page n of A and page n of B show together. With
    // five spreads 0 to 4 are accepted, and any other number leaves the current spread as it is.
    const int spreads = int(passportStickerPagesParentA->Children().size());
    if (specificPage < 0 || specificPage >= spreads) return;

    currentStickerPageIndex = specificPage;
    for (const SceneObject* pages : {passportStickerPagesParentA, passportStickerPagesParentB}) {
        for (const SceneObject* page : pages->Children())
            page->Get<Canvas>().SetEnabled(page->SiblingIndex() == specificPage);
    }
    // The first spread has no way back and the last no way on, so each end hides one button.
    passportPreviousPageButton->SetActive(specificPage > 0);
    passportNextPageButton->SetActive(specificPage < spreads - 1);
    OnSpreadShown.Raise(specificPage);
}

void UIJournal::PopupPassportUI(PassportStickerContainer* passportStickerContainer) {
    CustomisationActive();
    ChangeJournalCategory(JournalCategory::Credits, false);

    // A block that is popping already would be taken for one that is meant to be that small.
    if (passportStickerContainer &&
        std::ranges::count(poppingBlocks, passportStickerContainer, &Ref<PassportStickerContainer>::Get) == 0)
        Run(DelayStickerTween(passportStickerContainer));
}

Routine UIJournal::DelayStickerTween(Ref<PassportStickerContainer> passportStickerContainer) {
    const Ref<SceneObject> block = passportStickerContainer->object();
    // Read before the block is shrunk, since this is the size it must return to. A second run
    // started meanwhile would read zero or a half-grown scale here.
    const Vector3 scale = block->LocalScale();
    poppingBlocks.push_back(passportStickerContainer);
    block->SetLocalScale(Vector3::zero);
    co_await NextFrame();
    block->SetLocalScale(Vector3::zero);  // The opening's layout may have touched it.
    co_await Seconds(0.5F);
    OnStickerPopped.Raise();
    // Grows past the goal to 110 percent in 0.4 s, then settles to full size in 0.2 s. With the
    // half second before, the pop takes about 1.1 s.
    co_await TweenScale(block, scale * 1.1F, {0.4F, Ease::OutBack});
    const auto settle = [block, scale](float progress) {
        // The sine makes the settling slow down at its end: halfway through, sin(pi / 4) is about
        // 0.71, so the block is already at about 1.03 of its size.
        block->SetLocalScale(Lerp(scale * 1.1F, scale, std::sin(progress * pi / 2)));
    };
    co_await Tween({0.2F, Ease::Linear}, settle);
    // Sets the exact scale before the block leaves the list, so that the next pop starts from the
    // true size.
    block->SetLocalScale(scale);
    std::erase(poppingBlocks, passportStickerContainer);
}

void UIJournal::AddDebugStamp(StickerType type) {
    if (!debugPassport) return;
    const PassportStickerData stamp{type, "test", Faction(Random::Int(0, facultyCount)),
                                    ShortDate(DateTime::LocalNow())};
    // Passing false treats the stamp as an earned sticker, so it is stored in the profile as well.
    AddPassportSticker(Shared<PassportStickerData>::New(stamp), false);
}

}  // namespace qs
