#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace qs {

class CanvasGroup;
class Image;
struct WardrobeItem;

/// Shows how many days in a row the player has come, and gives a wardrobe piece for a full streak.
class UILoginStreak : public Component {
public:
    Ref<Image> progressFill;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> progressFadeCanvasGroup;
    int maxLoginStreakDays = 5;
    std::vector<WardrobeItem*> unlockableWardrobeItems;

    void ShowLoginStreak();
    void EarnReward();

    /// One of those that the player does not own yet, or null.
    WardrobeItem* CheckForUnlockable();

private:
    void OnEnable() override;

    bool shown = false;  ///< For this login; a reconnection does not make it a new day.
};

}  // namespace qs
