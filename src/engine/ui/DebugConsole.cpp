/*
 * Shows recent log lines in a panel that the backquote key or a button folds. A log observer
 * passes lines to Record, which stores them as coloured markup, and OnFrame builds the panel when
 * needed and refreshes its text. Disabling destroys the panel but keeps the lines, so the next one
 * shows them again.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/core/Scene.h"
#include "engine/core/Strings.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace qs {
namespace {

constexpr std::size_t keptLines = 100;
constexpr int longestLine = 300;

}  // namespace

void DebugConsole::OnEnable() {
    // The observer is never taken out again, so it is added only once; enabling again would
    // otherwise record each line twice.
    if (std::exchange(observing_, true)) return;
    auto& observer = Service<LogSink>().observer;
    observer = [earlier = observer, self = Ref<DebugConsole>(this)](LogLevel level, const std::string& line) {
        if (earlier) earlier(level, line);
        if (self && self->IsActiveAndEnabled()) self->Record(level, line);
    };
}

void DebugConsole::OnDisable() {
    if (screen_) screen_->Destroy();
    screen_ = nullptr;
}

void DebugConsole::BuildPanel(SceneObject& root) {
    root.name = "Console";
    const Ui screen = Ui::Screen(root, theme::consoleOrder);
    const Ui panel = screen.Column("Log").Dock(Align::Top, theme::gap).Height(190).Pad(theme::gapLarge);
    panel_ = panel.Background(theme::glass, theme::radius);
    const auto scroll = panel.Scroll().Grow();
    scroll_ = scroll;
    text_ = scroll.Text(theme::caption.In(Colour::white).Sized(11)).Rich();
    screen.IconButton("code", ButtonLook::Floating, 26)
        .Anchor(Align::Top, {0, 2})
        .OnClick(*this, &DebugConsole::Fold);
    stale_ = true;
}

void DebugConsole::Record(LogLevel level, const std::string& line) {
    const char* colour = level == LogLevel::Error     ? "#FF9AA6"
                         : level == LogLevel::Warning ? "#FFD66B"
                                                      : "#E4E8F7";
    // Cut before escaping, so that the cut cannot split an escape sequence.
    lines_.push_back(Format("<color={}>{}</color>", colour, EscapeMarkup(TextPrefix(line, longestLine))));
    if (lines_.size() > keptLines) lines_.pop_front();
    stale_ = true;
}

void DebugConsole::Fold() { panel_->SetEnabled(!panel_->IsEnabled()); }

void DebugConsole::OnFrame() {
    if (!screen_) screen_ = Instantiate([this](SceneObject& root) { BuildPanel(root); }, &object());
    for (const InputEvent& event : Service<RawInput>().Events()) {
        const auto* key = std::get_if<KeyChanged>(&event);
        if (key && key->key == "backquote" && key->down && !key->repeat && !IsTypingInUi()) Fold();
    }
    // While folded, the test stops before the exchange, so stale_ survives and the text is
    // refreshed on unfolding.
    if (!panel_->IsEnabled() || !std::exchange(stale_, false)) return;

    // Measured before the text changes, so a reader who has scrolled away from position 0 is left
    // there.
    const bool fits = scroll_->content->Size().y <= scroll_->rect().Size().y + 1;
    if (fits || scroll_->NormalisedPosition() < 0.01F) scroll_->SetNormalisedPosition(0);
    text_->text = JoinWith({lines_.begin(), lines_.end()}, "\n");
}

}  // namespace qs
