#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Theme.h"
#include "player/actions/UICharacterActions.h"

namespace qs {

class Animator;
class Image;
class ScrollView;
class Text;

class UIActivateAwake : public Component {
public:
    Ref<SceneObject> target;

private:
    void OnCreate() override { target->SetActive(true); }
};

/// Raises the next of its events at each call, until they are used up.
class UIActivateEvent : public Component {
public:
    std::vector<Event<>> OnActivate;
    int currentIndex = 0;

    void Activate();
};

/// Marks one of a row of tabs. Each tab is an image with one of `_buttons` as its child.
class UIActiveButton : public Component {
public:
    std::vector<Ref<Image>> _buttons;
    Paint activeParColour;
    Paint inActiveParColour;

    void UpdateActiveButton(SceneObject& newActiveButton);

private:
    Ref<SceneObject> activeButton;
    Ref<SceneObject> lastActiveButton;
};

class UICopyToClipboard : public Component {
public:
    void CopyToClipboard(const Text& element);
};

/// Drives the bool "FadeIn" of its object's animator.
class UIFadeInOnEnable : public Component {
public:
    void FadeInNow() { SetFadeIn(true); }
    void FadeOutNow() { SetFadeIn(false); }

private:
    void OnEnable() override { FadeInNow(); }
    void SetFadeIn(bool in);

    Ref<Animator> _animator;
};

/// Fades its object in and, some time later, out; it is destroyed once its animator is back in "Idle".
class UIFadeOutAndDestroy : public Component {
public:
    float timeOut = 0;  ///< Seconds.

private:
    void OnStart() override { Run(FadeOutDestroy()); }
    Routine FadeOutDestroy();
};

/// Shows and hides the subject picker, each only once in a row.
class UIGetSpriteRenderersInChildren : public Component {
public:
    bool fadeIn = false;

    void FadeIn();
    void FadeOut();
};

/// Tells whether the action bar has opened the journal or the camera.
class UIInMenu : public Component {
public:
    Event<> InMenu;
    Event<> OutMenu;

    void OnActionActivated(CharacterActionUITypes type) {
        (type == CharacterActionUITypes::None ? OutMenu : InMenu).Raise();
    }

private:
    void OnEnable() override { Listen(UICharacterActions::OnActionActivated, &UIInMenu::OnActionActivated); }
};

/// Keeps the avatar still while a field is being typed in.
class UIInputActive : public Component {
public:
    void InputActive();
    void InputInactive();
};

/// Lets a button in a scroll view be dragged as the view itself is.
class UIScrollButton : public Component, public DragHandler, public ScrollHandler, public HoverHandler {
public:
    Event<> pointerEnter;

private:
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { pointerEnter.Raise(); }

    Ref<ScrollView> scrollRect;
    bool passingEvent = false;
};

}  // namespace qs
