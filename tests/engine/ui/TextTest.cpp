/*
 * Checks how text is parsed, shown, edited and kept readable. Markup is tested on its own; the
 * other tests drive fields through typed text, keys and drags, then read back the field's value or
 * the text in view. Key presses build on one another within a test, as the caret, the selection
 * and the clipboard carry over from step to step.
 */
#include "UiTest.h"
#include "engine/core/Settings.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Markup.h"
#include "engine/ui/desktop/FreeTypeFonts.h"

namespace qs {
namespace {

using UiText = UiTest;

TEST(Markup, NestsTagsAndKeepsWhatIsNoTag) {
    // A tag whose value cannot be read stays as text, whereas a stray closing tag is dropped. The
    // last span therefore begins with the size tag but has lost the closing i.
    const auto spans = ParseMarkup("a<b><size=36>b<color=#FF0000>c</color></size></b><size=x>1 < 2</i>");
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_TRUE(spans[1].bold && spans[1].size == 36 && !spans[1].colour);
    EXPECT_TRUE(spans[2].size == 36 && spans[2].colour == Colour::Hex(0xFF0000));
    EXPECT_TRUE(!spans[3].bold && !spans[3].size);
    EXPECT_EQ(spans[3].text, "<size=x>1 < 2");

    // A share is of the size around it, and an absolute size starts afresh.
    const auto sized = ParseMarkup("a<size=70%>b<size=50%>c</size><size=20>d</size></size>");
    ASSERT_EQ(sized.size(), 4U);
    EXPECT_TRUE(!sized[1].size && sized[1].scale == 0.7F);
    EXPECT_TRUE(!sized[2].size && std::abs(sized[2].scale - 0.35F) < 1e-6F);
    EXPECT_TRUE(sized[3].size == 20 && sized[3].scale == 1);
}

TEST_F(UiText, ShowsAPlayersTextAsItWasWritten) {
    const std::string written = "<size=200>&lt;big</size>";
    // Plain text is not parsed at all. Rich text is, so a player's words must be escaped before
    // they are put between tags.
    screen.Text(written);
    screen.Text("<i>" + EscapeMarkup(written) + "</i>").Rich();
    EXPECT_EQ(VisibleText(peer), written + "\n" + written + "\n");
}

TEST_F(UiText, EditsWithCaretSelectionAndClipboard) {
    InstallFonts();
    const auto field = screen.Field("Message");
    TypeInto(peer, "Message", "hello -> wörld 👍🏽");
    // The thumb and its skin tone are two code points but one character to the user, so one
    // backspace removes both.
    TapKey(peer, "backspace");
    EXPECT_EQ(field->Value(), "hello -> wörld ");

    // Selects the last word with its trailing space and cuts it, leaving "hello -> ". Two
    // backspaces make that "hello -", the paste at the start gives "wörld hello -", and delete
    // takes the h after the caret.
    TapKey(peer, "leftArrow", {.shift = true, .control = true});
    TapKey(peer, "x", {.control = true});
    TapKey(peer, "backspace");
    TapKey(peer, "backspace");
    TapKey(peer, "home");
    TapKey(peer, "v", {.control = true});
    TapKey(peer, "delete");
    EXPECT_EQ(field->Value(), "wörld ello -");

    const Rect box = field.rect().ScreenRect();
    // Dragging across the whole box selects everything, so the typed text replaces it. The line
    // break of two characters becomes one space in a field of a single line.
    Drag(peer, {box.min.x + 2, box.Centre().y}, {box.max.x, box.Centre().y});
    TypeText(peer, "two\r\nlines");
    EXPECT_EQ(field->Value(), "two lines");
}

TEST_F(UiText, LimitsInUtf16UnitsAndNeverShowsOrCopiesAPassword) {
    const auto field = screen.Field("Password", 4);
    field->password = true;
    // The letter counts 1 and each face 2, so the second face would make 5 and is left out whole
    // rather than cut in half. The mask shows one dot per character, not per unit.
    TypeInto(peer, "Password", "a😀😀");
    EXPECT_EQ(field->Value(), "a😀");
    EXPECT_EQ(VisibleText(peer), "••\n");

    TapKey(peer, "a", {.control = true});
    TapKey(peer, "c", {.control = true});
    EXPECT_EQ(Screen::Clipboard(), "");
    // Drops the selection, so that backspace removes just the face.
    TapKey(peer, "end");
    TapKey(peer, "backspace");
    EXPECT_EQ(field->Value(), "a");
}

TEST_F(UiText, PassesTheKeyboardOnAndGivesItUpWhenHidden) {
    std::vector<std::string> seen;
    const Ui form = screen.Column();
    for (const std::string name : {"Name", "Town"}) {
        const auto field = form.Field(name);
        // The name is copied into the handlers, since the loop variable is gone when they run.
        field->onSelected.Join(*this, [&, name] { seen.push_back("+" + name); });
        field->onDeselected.Join(*this, [&, name] { seen.push_back("-" + name); });
        field.OnSubmit(*this, [&, field](const std::string& text) {
            // The field is emptied before the text is recorded, so the string handed to the
            // handler must not change along with the field.
            field->SetValue("");
            seen.push_back(text);
        });
    }
    ClickOn(peer, "Name");
    TapKey(peer, "tab");
    TypeText(peer, "Leeds");
    TapKey(peer, "enter");
    screen.SwitchedOff();
    peer.Frame();
    // Enter submits without giving up the keyboard; Town loses it only when the screen is hidden.
    EXPECT_THAT(seen, ElementsAre("+Name", "-Name", "+Town", "Leeds", "-Town"));
    EXPECT_FALSE(IsTypingInUi());
}

TEST_F(UiText, NamesThePackageOfAMissingFont) {
    Service<Settings>().Set("fonts.folder", "/nowhere");
    // The function itself is passed, not its result, so that the matcher makes the call and
    // catches the exception.
    EXPECT_THAT(InstallFonts,
                testing::ThrowsMessage<StartupError>(HasSubstr("Install the package fonts-inter")));
}

TEST_F(UiText, ShowsTheLogInTheConsoleWhileThatIsEnabled) {
    auto& console = CreateObject("Manager").Add<DebugConsole>();
    // The unclosed tag must appear as written, since log lines are not markup.
    Log::Info("Ann said <b>hi");
    peer.Frame();
    EXPECT_THAT(VisibleText(peer), HasSubstr("Ann said <b>hi"));
    EXPECT_THAT(peer.LogText(), HasSubstr("Ann said")) << "the earlier observer still hears";

    console.DestroyNow();
    Log::Info("Later");
    peer.Frame();
    EXPECT_EQ(VisibleText(peer), "");
}

TEST_F(UiText, StaysReadableUnderAnyAccent) {
    for (const unsigned rgb :
         {0xFFE600, 0xFFFFFF, 0x000000, 0x00B7C3, 0xE5484D, 0x808080, 0x3FA535, 0xFF8A00}) {
        theme::SetAccent(Colour::Hex(rgb));
        // 4.5 to 1 is the contrast that the WCAG ask for in body text at level AA. The accents
        // include black, white and mid grey, where a fixed text colour would fail.
        EXPECT_GE(Contrast(theme::accent.Resolve(), theme::onAccent.Resolve()), 4.5F) << std::hex << rgb;
        EXPECT_GE(Contrast(theme::accentSoft.Resolve(), theme::accentInk.Resolve()), 4.5F) << std::hex << rgb;
        EXPECT_GE(Contrast(theme::surface, theme::accentInk.Resolve()), 4.5F) << std::hex << rgb;
    }
}

}  // namespace
}  // namespace qs
