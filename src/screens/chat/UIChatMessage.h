#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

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

private:
    void OnLateFrame() override;
    Routine ShowThenDestroy();
    void TurnPage();

    float showTime = 0;  ///< Seconds left.
    float lineTime = 0;  ///< Seconds that the line is shown for.
    std::string shown;   ///< The whole of what the bubble shows: the wrapped line, or the dots.
    std::vector<std::string> pages;
    RoutineHandle messageRoutine;
};

}  // namespace qs
