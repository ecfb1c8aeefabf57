/*
 * Builds the menu: one dimmed overlay that holds the main page and the pages reached from it, and
 * a button on the HUD that toggles it. BuildMenu adds UISettings to the main page first, and the
 * page builders hand that component their canvases and controls and connect their buttons to its
 * methods. Pages with logic of their own, such as sign-in, reset and pause, carry a second
 * component, and sign-in and pause also listen to OnClosed so that they end when the menu does.
 */
#include "campus/Hud.h"
#include "campus/screens/ScreenParts.h"
#include "foundation/services/UIVersionText.h"
#include "foundation/ui/PlatformSwitches.h"
#include "foundation/util/Catalogue.h"
#include "screens/menus/UIAccountInput.h"
#include "screens/menus/UIMuteSound.h"
#include "screens/menus/UIPauseMenu.h"
#include "screens/menus/UISettings.h"
#include "screens/tips/CreditsController.h"
#include "screens/widgets/SmallWidgets.h"

namespace qs {
namespace {

/// The overlay dims the world once for all of its pages.
UiOf<Canvas> AddMenuPage(Ui overlay, std::string name, float width = theme::modalWidth) {
    const auto page = AddPage(overlay, std::move(name), width);
    page.Ensure<Image>().colour = Colour::clear;
    return page;
}

// The tile comes back without a handler; the caller adds OnClick with the component that is to
// act. Tiles grow, so those of one row share its width.
UiOf<Button> AddTile(Ui row, const char* label, const char* icon, Colour colour) {
    const auto tile = row.Pressable(label).Background(theme::sunken, 14).Pad({4, 12}).Gap(6).Centred().Grow();
    tile.Box(colour, {44, 44}, 14).Icon(icon, 26, Colour::white);
    tile.Text(label, theme::heading.Sized(14)).OneLine();
    return tile;
}

void FillMainPage(Ui page, UISettings& settings, UIPauseMenu& pause) {
    const Ui head = page.Header("Menu", "menu").Gap(theme::gap);
    const auto mute = head.IconButton("volume_up").Named("Mute");
    auto& muting = mute.Add<UIMuteSound>();
    muting._btnImage = mute->icon;
    muting.mutedSprite = Sprite::Icon("volume_off");
    muting.unmutedSprite = Sprite::Icon("volume_up");
    mute.OnClick(muting, [&muting] { muting.MuteSound(true); });
    head.IconButton("close").Named("Close menu").OnClick(settings, &UISettings::ToggleOff);

    // Turns a page method that takes a bool into a click action that calls it with true; the back
    // buttons call the same methods with false. The inner lambda copies openPage, since that
    // parameter is gone once open returns, while settings refers to the component itself.
    const auto open = [&settings](void (UISettings::*openPage)(bool)) {
        return [&settings, openPage] { (settings.*openPage)(true); };
    };
    const Ui tiles = page.Column();
    const Ui upper = tiles.Row();
    AddTile(upper, "Settings", "tune", Colour::Hex(0x5B4FE0))
        .OnClick(settings, open(&UISettings::OpenSettingsMenu));
    AddTile(upper, "Tips", "lightbulb_outline", Colour::Hex(0xE8A013))
        .OnClick(settings, open(&UISettings::OpenTipsMenu));
    AddTile(upper, "Credits", "favorite", Colour::Hex(0xE5568C))
        .OnClick(settings, open(&UISettings::OpenCreditsMenu));
    const Ui lower = tiles.Row();
    AddTile(lower, "Respawn", "place", Colour::Hex(0x22A871)).OnClick(settings, &UISettings::Respawn);
    AddTile(lower, "Take a break", "free_breakfast", Colour::Hex(0x2DAADD))
        .OnClick(pause, &UIPauseMenu::TogglePause);
    AddTile(lower, "Report issue", "flag", Colour::Hex(0xE74922)).OnClick(settings, &UISettings::ReportIssue);

    const Ui staff = page.Row("Staff").Pad({theme::gapSmall, 0, 0, 0});
    staff.Text("Larkmoor staff", theme::label).Grow();
    const auto signIn = staff.Button("SIGN IN", "vpn_key", ButtonLook::Secondary).Named("Staff sign-in");
    // No handler is added here, unlike for the other buttons: UISettings gets the button and its
    // label to work with.
    settings.buttonStaffLogin = signIn;
    settings.buttonTextStaffSignedIn = signIn->label;

    page.Divider();
    const Ui foot = page.Row().Gap(0).Pad({theme::gapSmall, 0, 0, 0});
    foot.Text(theme::caption).Grow().Add<UIVersionText>();
    foot.Button("Reset profile", "restore", ButtonLook::Quiet).OnClick(settings, &UISettings::ResetProfile);
    foot.Button("Exit", "exit_to_app", ButtonLook::Quiet).OnClick(settings, &UISettings::ExitApplication);
}

/// A row of tabs over as many panels, of which one shows.
class Tabs {
public:
    // Members are initialised in the order of their declaration, and marks_ is added to row_, so
    // row_ has to stay declared before it. Making the row before the panels also puts the tabs
    // above them.
    explicit Tabs(Ui page)
        : row_(page.Row("Tabs").Pad(3).Gap(3).Background(Colour::clear, 14).Outline(theme::line)),
          panels_(page.Column("Panels").MinHeight(112)),
          marks_(row_.Add<UIActiveButton>()) {
        marks_.activeParColour = theme::accentSoft;
        marks_.inActiveParColour = Colour::clear;
    }

    // Adds a tab and its panel and returns the panel for the caller to fill. Panels start
    // inactive, so none shows until ShowFirst or a click. The method can be const because it
    // changes only what the handles and the reference point to.
    Ui Add(const char* label, const char* icon) const {
        const auto tab = row_.Button(label, icon, ButtonLook::Quiet).Pad(4).Grow();
        tab->icon->colour = theme::accentInk;
        marks_._buttons.push_back(tab->icon);
        const Ui panel =
            panels_.Column(label).Gap(theme::gapLarge).Pad({theme::gapSmall, theme::gap}).Inactive();
        // Captures the handles by copy and the marks by pointer, not `this`: the Tabs object is a
        // local of the function that builds the page and is gone by the time anyone clicks.
        tab.OnClick(marks_, [marks = &marks_, tab, panel] {
            marks->UpdateActiveButton(tab.object());
            // The siblings are read at the click, so panels added after this tab are switched off
            // too.
            for (SceneObject* other : panel.object().Parent()->Children())
                other->SetActive(other == &panel.object());
        });
        return panel;
    }

    // Raises the first tab's own click, so marking the tab and showing its panel take the same
    // path as for the visitor. At least one tab must have been added, as front() on an empty list
    // is undefined.
    void ShowFirst() const { row_.object().Children().front()->Get<Button>().onClick.Raise(); }

private:
    Ui row_;
    Ui panels_;
    UIActiveButton& marks_;
};

void AddSettingsPage(Ui overlay, UISettings& settings) {
    const auto page = AddMenuPage(overlay, "Settings page");
    settings.settingsCanvas = page;
    AddBackHeader(page, "Settings").OnClick(settings, [&settings] { settings.OpenSettingsMenu(false); });

    const Tabs tabs(page);
    const Ui sound = tabs.Add("Sound", "volume_up");
    settings.musicSlider = sound.Labelled("Music").Slider().Grow().OnChanged(settings, &UISettings::SetMusic);
    settings.soundSlider =
        sound.Labelled("Effects").Slider().Grow().OnChanged(settings, &UISettings::SetSound);

    const Ui camera = tabs.Add("Camera", "videocam");
    // From -1 to 1, so the middle of the slider is 0.
    settings.sensitivitySlider =
        camera.Labelled("Sensitivity").Slider(-1, 1).Grow().OnChanged(settings, &UISettings::SetSensitivity);
    // The only control on this page that isn't stored in a field of UISettings, so its saved state
    // is set here. Silently, or building the page would call SetCinematicOrbit.
    camera.Toggle("Cinematic orbit")
        .OnChanged(settings, &UISettings::SetCinematicOrbit)
        ->SetOnSilently(UISettings::settings().cinematicOrbit);

    const Ui display = tabs.Add("Display", "desktop_windows").Gap(theme::gapSmall).Pad({theme::gapSmall, 0});
    const Ui window = display.Column("Window").Gap(theme::gapSmall);
    // Sits on the window column, so it governs resolution and full screen together. "Hide tips"
    // hangs on the display panel itself and isn't affected.
    window.Add<UIPlatformVisibility>().PCClient = true;
    settings.resolutionDropdown =
        window.Labelled("Resolution").Dropdown().Grow().OnChanged(settings, &UISettings::SetResolution);
    settings.fullscreenToggle = window.Toggle("Full screen").OnChanged(settings, &UISettings::SetFullscreen);
    settings.tipToggle = display.Toggle("Hide tips").OnChanged(settings, &UISettings::SetTips);
    tabs.ShowFirst();
}

void AddCreditsPage(Ui overlay, UISettings& settings) {
    const auto page = AddMenuPage(overlay, "Credits page", 380);
    settings.creditsCanvas = page;
    AddBackHeader(page, "Credits").OnClick(settings, [&settings] { settings.OpenCreditsMenu(false); });

    auto& credits = page.Add<CreditsController>();
    ReadCatalogue("credits.json",
                  [&](const Json& json) { credits.creditsInfo = ReadEntry<Credits_SO>(json); });
    // The first padding belongs to the well, the second to the text inside the scroll area. Beyond
    // a height of 380 the credits scroll instead of stretching the page.
    const auto scroll = page.Well().Pad(theme::gap).Scroll().MaxHeight(380).Pad(theme::gapLarge);
    credits.scrollRect = scroll;
    credits.creditsTextField = scroll.Text().Rich().Centred();
    credits.fontSize = 15;
}

void AddSignInPage(Ui overlay, UISettings& settings) {
    const auto page = AddMenuPage(overlay, "Sign-in page", 360);
    settings.accountCanvas = page;
    auto& form = page.Add<UIAccountInput>();
    // UISettings lives on the main page, so this is the main page's canvas and not the one kept in
    // settings.settingsCanvas.
    form.settingsCanvas = settings.object().Get<Canvas>();
    settings.OnClosed.Join(form, &UIAccountInput::DisableUI);

    AddBackHeader(page, "Staff sign-in").OnClick(form, &UIAccountInput::DisableUI);
    page.Text("Sign in to stand in for your lecturer on campus.", theme::caption);
    page.Field("E-mail address", 254).OnChanged(form, &UIAccountInput::InputUsername);
    const auto password =
        page.Field("Password", 128).Named("Password").OnChanged(form, &UIAccountInput::InputPassword);
    password.OnSubmit(form, &UIAccountInput::SignIn)->password = true;
    // Letters such as W, A, S and D also walk the avatar, so it has to stand still while someone
    // types here.
    LockAvatarWhileTyping(*password);
    // Empties the field whenever the form hides, so the page comes back blank. Silently, so
    // InputPassword isn't called for it.
    form.OnHidden.Join(*password, [password] { password->SetValueSilently(""); });
    form.signInError = page.Text(theme::caption.In(theme::danger)).Inactive();
    page.Button("Sign in", "vpn_key").OnClick(form, &UIAccountInput::SignIn);
}

void AddResetPage(Ui overlay, UISettings& settings) {
    // Uses AddPage directly, so this page keeps the backdrop that AddMenuPage would have cleared.
    const auto page = AddPage(overlay, "Reset page", 340);
    settings.resetCanvas = page;
    auto& reset = page.Add<UIResetProfile>();
    page.Header("Start again?", "restore");
    page.Text("Your look, XP, quests, items, stickers and chats will be gone for good.");

    const Ui buttons = page.Row();
    // Closes this page alone; the menu stays open. The other button also calls ToggleOff, which
    // closes the menu after the reset.
    buttons.Button("Keep it", ButtonLook::Secondary).Grow().OnClick(reset, [page] {
        page->SetEnabled(false);
    });
    buttons.Button("Reset", ButtonLook::Danger)
        .Grow()
        .OnClick(reset, &UIResetProfile::ResetProfile)
        .OnClick(settings, &UISettings::ToggleOff);
}

// Returns the component because the main page's "Take a break" tile toggles it too. It sits on the
// layer around the page, and the layer starts switched off.
UIPauseMenu& AddPausePage(Ui overlay, UISettings& settings) {
    const auto layer = overlay.Layer("Pause").SwitchedOff();
    const auto page = AddMenuPage(layer, "Pause page", 340);
    auto& pause = layer.Add<UIPauseMenu>();
    pause.canvasMenu = page;
    pause.canvasOptions = settings.object().Get<Canvas>();
    // Closing the menu by any way that raises OnClosed also ends the break, so a pause can't
    // outlast the overlay it is shown in.
    settings.OnClosed.Join(pause, [&pause] { pause.SetPaused(false); });

    page.Header("Taking a break", "free_breakfast");
    page.Text("The campus goes on without you. Leave it to give your place to someone in the queue.");
    const Ui buttons = page.Row();
    buttons.Button("Leave", "exit_to_app", ButtonLook::Secondary).Grow().OnClick(pause, &UIPauseMenu::Exit);
    buttons.Button("Resume", "play_arrow").Grow().OnClick(pause, &UIPauseMenu::TogglePause);
    return pause;
}

void AddMenuButton(UISettings& settings) {
    const auto layer = HudLayer("Menu Button");
    const auto button = layer.IconButton("menu", ButtonLook::Floating, 42).Named("Menu");
    button.Anchor(Align::TopRight, {theme::margin, theme::margin}).OnClick(settings, &UISettings::Toggle);
    auto& inMenu = layer.Add<UIInMenu>();
    // Disables the canvas and not the object, because the UIInMenu that has to raise OutMenu later
    // sits on this same object.
    inMenu.InMenu.Join(inMenu, [layer] { layer->SetEnabled(false); });
    inMenu.OutMenu.Join(inMenu, [layer] { layer->SetEnabled(true); });
}

}  // namespace

void BuildMenu() {
    const Ui screen = ScreenLayer("Menu Screen", menuOrder);
    const auto overlay = screen.Layer("Overlay").Background(theme::scrim).SwitchedOff();
    const auto main = AddMenuPage(overlay, "Main page", 400);
    // The main page is on from the start inside an overlay that is off, so switching on the
    // overlay is enough to show it.
    main->SetEnabled(true);
    auto& settings = main.Add<UISettings>();
    // Despite the field's name this is the overlay of the whole menu, not the pause page.
    settings.pauseCanvas = overlay;

    // The argument is evaluated before the call, so the pause page already exists when the main
    // page's tile is connected to it.
    FillMainPage(main, settings, AddPausePage(overlay, settings));
    AddSettingsPage(overlay, settings);
    AddCreditsPage(overlay, settings);
    AddSignInPage(overlay, settings);
    AddResetPage(overlay, settings);
    BuildTips(overlay, settings);
    AddMenuButton(settings);
}

}  // namespace qs
