#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/Shapes.h"

namespace qs {

class Animator;
class Text;

/// The speech bubble of one avatar: typing dots, then the line. Its object is a child of the speaker, and its
/// own first child is what is scaled and placed on the screen.
class UIChatMessage : public Component {
public:
    Ref<Text> chatText;
    Ref<Animator> animator;  ///< The bool "Show".
    AudioEventReference messageAudio;
    Curve<float> scaleAwayFromCamera = 1.0F;  ///< By the speaker's distance from the local player, in metres.
    bool showingMessage = false;
    bool typing = false;

    void SendChatMessage(const std::string& message, SceneObject* sender);
    void OpenCloseChat(bool open, SceneObject* sender);

    /// Lines of the bubble at most. A longer line is shown a part at a time, so that the bubble stays clear
    /// of the top of the screen and of the bubbles around it.
    static constexpr int pageLines = 4;

    /// Whether a bubble that is shown lies over that part of the screen, for the display to give way to it.
    static bool IsAnyShownOver(Rect area);

private:
    /// The bubbles of every avatar, which are placed together: one alone would lie over the others.
    static inline PeerLocal<std::vector<Ref<UIChatMessage>>> bubbles;
    static inline PeerLocal<std::int64_t> placedInFrame{[] { return std::int64_t{-1}; }};
    static void PlaceAll();

    bool IsUp() const { return typing || showingMessage; }
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    Routine ShowThenDestroy();
    void TurnPage();
    void ShowText(const std::string& text);

    float showTime = 0;  ///< Seconds left.
    float lineTime = 0;  ///< Seconds that the line is shown for.
    std::string shown;   ///< The whole of what the bubble shows: the wrapped line, or the dots.
    std::vector<std::string> pages;
    std::string laidOut;  ///< The text that the bubble's size was last worked out for.
    RoutineHandle messageRoutine;
    int baseOrder = 0;     ///< Its canvas's sort order as built: the bubble furthest back.
    double changedAt = 0;  ///< When its text last changed, for the newest to be read over the rest.
};

}  // namespace qs
