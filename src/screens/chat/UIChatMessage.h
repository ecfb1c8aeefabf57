#pragma once

#include <string>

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

private:
    void OnLateFrame() override;
    Routine ShowThenDestroy();

    float showTime = 0;  ///< Seconds left.
    RoutineHandle messageRoutine;
};

}  // namespace qs
