/*
 * Puts together the title screen and the loading overlay that takes over from it.
 * BuildLoadingOverlay returns the LoadingScreen whose methods the buttons and the play key call,
 * so the overlay has to exist before BuildTitle runs.
 */
#include "campus/Hud.h"
#include "campus/Scenes.h"
#include "campus/foundation/Foundation.h"
#include "campus/grounds/Grounds.h"
#include "engine/core/Application.h"
#include "foundation/services/DisplaySettings.h"
#include "foundation/services/LoadingScreen.h"
#include "foundation/util/DontDestroy.h"
#include "player/input/InputSystemEvent.h"

namespace qs {
namespace {

LoadingScreen& BuildLoadingOverlay() {
    // loadingOrder is the highest of the sort orders in Hud.h, so the cover lies over the title
    // and every other layer that uses them.
    const auto root = ScreenLayer("Loading", loadingOrder);
    root.Add<DontDestroy>();
    const Ui cover = root.Child("Cover").Fill().Background(theme::ink);
    auto& screen = root.Add<LoadingScreen>();
    screen.canvasGroup = cover.Group();
    screen.loadingText = cover.Text("Loading...", theme::title.In(Colour::white)).Anchor(Align::Centre);
    return screen;
}

void BuildTitle(LoadingScreen& loading) {
    const auto screen = ScreenLayer("Title");
    const Ui card =
        screen.Column("Card").Anchor(Align::Bottom, {0, 36}).Width(350).Pad(theme::padding).Gap(theme::gap);
    card.Background(theme::glass, theme::cardRadius).Shadow();
    AddLogo(card);
    const Ui buttons = card.Row().Pad({0, 8});
    buttons.Button("Enter the campus", "login").Grow().OnClick(loading, &LoadingScreen::LoadGame);
    buttons.Button("Quit", "power_settings_new", ButtonLook::Secondary)
        .OnClick(loading, &LoadingScreen::QuitGame);
    // The key joins the same method as the first button, so a change to LoadGame reaches both.
    auto& playKey = screen.Add<InputSystemEvent>();
    playKey.inputRef = {"Menu", "Play"};
    playKey.OnPerformed.Join(loading, &LoadingScreen::LoadGame);

    screen.Pill()
        .Anchor(Align::TopRight, {8, 8})
        .Text("v" + Application::version.Get(), theme::caption.In(Colour::white));
}

}  // namespace

void BuildOpeningScene() {
    CreateObject("Frame Rate").Add<SetFrameRate>().targetFrameRate = 30;
    BuildTitleView();
    // The argument is evaluated first, which gives the order that the title needs.
    BuildTitle(BuildLoadingOverlay());
}

}  // namespace qs
