#pragma once

#include "engine/core/Colour.h"
#include "npc/dialogue/UIDialogueOption.h"

namespace qs {

class Canvas;
class LayoutElement;
class LayoutGroup;
class POOL_UINotice;

/// The speech bubble of one line. A ring has to fill before the line can be acknowledged.
class UINotice : public Component {
public:
    /// By every notice as it is filled, which sends the older ones away.
    static inline StaticEvent<UINotice&> OnChatMessageActivated;
    /// Before the notice reports that it was answered.
    static inline StaticEvent<const DialogueChoice&> OnSelectedOption;
    static inline StaticEvent<const std::string&> OnIntroVideoActivated;

    Ref<Image> radialImage;
    float nonInteractableTime = 2;
    float tweenSpeed = 0.3F;  ///< Seconds of the full ring's pop.
    Colour targetColour;      ///< Of the full ring.
    Ref<Text> chatText;       ///< Rich, for the italics of a link; the line itself is escaped.
    Ref<Text> nameText;
    Ref<Button> hyperlinkButton;
    Ref<SceneObject> acknowledgedGO;
    Ref<SceneObject> videoLinkGO;
    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;
    Ref<PoolUIDialogueOption> poolUIDialogueOptions;
    Ref<Button> button;  ///< Acknowledges.

    void SetCallback(const std::string& message, const std::string& name, Callback<bool> onEnded,
                     SceneObject& speaker, const std::string& hyperLinkURL, const std::string& videoURL,
                     POOL_UINotice& pool);
    void SetCallback(const DialogueSegment& dialogue, const std::string& name, Callback<bool> onEnded,
                     SceneObject& speaker, const std::string& videoURL, POOL_UINotice& pool);

    // Its buttons
    /// Acknowledges the line, unless it is waiting for an answer.
    void InitWaitForFade();
    void OptionSelected(const DialogueChoice& choice);
    void OpenURL();
    void IntroVideoLink();

    /// Whether the camera sees its speaker, so that the line is shown.
    bool InSight() const { return inSight; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    void SetMessage(const std::string& message, const std::string& name, bool mayHaveItalics);
    void SetHyperLink(const std::string& address);
    void OtherMessage(UINotice& other);
    void InitWaitForFade(bool acknowledged);
    void SendCallback(bool acknowledged);
    void VideoCompleted();
    void DestroyMe() { messageComplete(); }
    Routine FillThenEnable();
    Routine TintRing();
    Routine WaitForFade(bool in);

    Callback<bool> callback;
    Callback<> messageComplete;
    Ref<SceneObject> target;
    std::vector<Ref<UIDialogueOption>> spawnedButtons;
    std::string url;
    std::string introURL;
    Colour initialRadialColour;
    RoutineHandle fade;
    bool listening = false;  ///< A newer notice would send this one away.
    bool ended = true;
    bool selectingOptions = false;
    Ref<Canvas> sight;  ///< Off while the speaker is out of sight.
    bool inSight = true;
};

class POOL_UINotice : public ObjectPool<UINotice> {};

/// Gives a notice the margins that suit a phone.
class UINPCChatMobile : public Component {
public:
    Ref<LayoutGroup> horizontalLayoutGroup;

    void SetMobilePadding();
};

}  // namespace qs
