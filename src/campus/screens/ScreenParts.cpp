/*
 * Puts the client's screens together and holds the small parts that they share. BuildScreens calls
 * the builders one after another; the other functions each make one piece, such as a page, a
 * header, a fade or a listener, and most hand back a handle for the caller to wire up.
 */
#include "campus/screens/ScreenParts.h"

#include "campus/screens/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "screens/journal/UIJournal.h"
#include "screens/widgets/SmallWidgets.h"

namespace qs {

void BuildScreens() {
    BuildPointerAids();
    BuildChatComposer();
    BuildDirectChat();
    BuildJournal();
    if (Service<Settings>().Bool("client.customisation_tab")) {
        // Needs the journal's instance, so BuildJournal has to run before this.
        UIJournal::Instance()->openedByActionBar = false;
        BuildCustomisationTab();
    }
    BuildPhotoMode();
    BuildMenu();
    BuildOnboarding();
    BuildNotices();
}

UiOf<Canvas> AddPage(Ui screen, std::string name, float width) {
    const auto page = screen.Modal(std::move(name), width).SwitchedOff();
    page->sortOrder.reset();
    return page;
}

UiOf<Button> AddBackHeader(Ui page, std::string title) {
    const Ui row = page.Row("Header");
    const auto back = row.IconButton("arrow_back", ButtonLook::Secondary).Named("Back");
    // Takes the spare width, so a button that a caller adds to this row later lands at its far
    // end.
    row.Text(std::move(title), theme::title).Named("Title").OneLine().Grow();
    return back;
}

Animator& AddFade(Ui node, const std::string& parameter) {
    constexpr float seconds = 0.18F;
    constexpr TransitionTiming atOnce{.fade = 0};
    auto controller = std::make_shared<AnimatorController>();
    // The ramps are linear over 0.18 seconds, so alpha is 0.5 after 0.09. The states change
    // without a blend, because the clips do the fading themselves.
    controller->State("Idle")
        .State("In", AnimationClip::Once(seconds).Float("Alpha", [](float t) { return t; }))
        .State("Out", AnimationClip::Once(seconds).Float("Alpha", [](float t) { return 1 - t; }))
        .FromAny("In", {When::True(parameter)}, atOnce)
        .Transition("In", "Out", {When::False(parameter)}, atOnce)
        .Transition("Out", "Idle", {}, atOnce);

    CanvasGroup& group = node.Group();
    // Idle has no clip to set alpha, so without this the node would show until its first fade.
    group.alpha = 0;
    auto& animator = node.Add<Animator>(controller);
    animator.BindFloat("Alpha", {group, [&group](float alpha) { group.alpha = alpha; }});
    return animator;
}

UiOf<Image> AddTail(Ui bubble, Align edge, Paint colour) {
    const auto tail = bubble.Box(colour, {11, 11}, 2).Named("Tail").Anchor(edge).Pivot({0.5F, 0.5F});
    // On its corner the square is 11 * 1.414 = 15.6 across, of which half, about 7.8, stands out
    // past the edge before rounding.
    tail.object().SetLocalRotation(Quaternion::Euler({0, 0, 45}));
    return tail;
}

void LockAvatarWhileTyping(InputField& field) {
    auto& lock = field.object().Add<UIInputActive>();
    field.onSelected.Join(lock, &UIInputActive::InputActive);
    field.onDeselected.Join(lock, &UIInputActive::InputInactive);
}

Action Sound(std::string event) {
    return [event = std::move(event)] { Service<Audio>().Play(event); };
}

}  // namespace qs
