/*
 * Edits one line of UTF-8 text, where caret_ and anchor_ are byte offsets with the selection
 * between them. Typing, erasing, pasting and cutting all go through Insert, which replaces the
 * selection. Stops lays out the shown text and maps offsets to x positions; stepping, pointer hits
 * and drawing all use that map. The focus is held by the UiSystem's input, so a field asks there
 * whether it is selected.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace qs {
namespace {

constexpr float inset = 12;
constexpr std::string_view dot = "•";

/// Keeps a huge paste from stalling a field that has no limit of its own.
constexpr int longestText = 10'000;

/// Line breaks and tabs become spaces; other control characters go.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = NextCharacter(text, offset);
        // A carriage return passes neither test, so a CR LF pair becomes one space.
        if (character == '\n' || character == '\t') line += ' ';
        if (character >= ' ' && character != 0x7F) AppendCharacter(line, character);
    }
    return line;
}

}  // namespace

void InputField::SetValue(std::string text) {
    if (text == text_) return;
    // Passes a copy, so that the event below carries this call's text even if a handler changes
    // the field.
    SetValueSilently(text);
    onChanged.Raise(text);
}

void InputField::SetValueSilently(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MoveCaret(text_.size(), false);
}

void InputField::Select() {
    if (!interactable) return;
    anchor_ = 0;
    MoveCaret(text_.size(), true);
    Service<UiSystem>().input().SetFocus(this);
}

void InputField::Deselect() {
    if (IsSelected()) Service<UiSystem>().input().SetFocus(nullptr);
}

bool InputField::IsSelected() const { return Service<UiSystem>().input().Focus() == this; }

void InputField::OnDisable() {
    Widget::OnDisable();
    Deselect();
}

std::string InputField::ShownText() const {
    if (text_.empty()) return placeholder;
    if (!password) return text_;
    std::string dots;
    // One dot per character, not per byte, since Stops pairs each dot with a character.
    for (std::size_t offset = 0; offset < text_.size(); NextCharacter(text_, offset)) dots += dot;
    return dots;
}

// Editing

void InputField::Insert(std::string_view typed) {
    const std::string before = text_.substr(0, std::min(caret_, anchor_));
    const std::string after = text_.substr(std::max(caret_, anchor_));
    // With a limit of 10, four units before the selection and three after leave room for 3. A
    // value set by code may exceed the limit; then nothing is added, but the selection still goes.
    const int room =
        (characterLimit > 0 ? characterLimit : longestText) - TextLength(before) - TextLength(after);
    const std::string added = TextPrefix(OnOneLine(typed), std::max(room, 0));
    const std::string edited = before + added + after;
    MoveCaret(before.size() + added.size(), false);
    if (std::exchange(text_, edited) != edited) onChanged.Raise(edited);
}

void InputField::MoveCaret(std::size_t offset, bool extendSelection) {
    caret_ = offset;
    if (!extendSelection) anchor_ = offset;
    // Restarts the blink, so that the caret shows at once after a move.
    blink_ = 0;
}

std::vector<InputField::Stop> InputField::Stops() {
    layout_.Set(ShownText(), style.font, style.size, false);
    // layout_ now holds the placeholder for Draw, but the caret has a single place.
    if (text_.empty()) return {{0, 0}};
    std::vector<Stop> stops;
    float x = 0;
    std::size_t masked = 0;
    for (const TextLayout::Glyph& glyph : layout_.Glyphs()) {
        // A dot's own offset counts the bytes of the dots, so the real text is walked beside them:
        // in "é1" the second dot stands for offset 2.
        const std::size_t offset = password ? masked : glyph.offset;
        if (password && masked < text_.size()) NextCharacter(text_, masked);
        if (stops.empty() || stops.back().offset != offset) stops.push_back({offset, x});
        x += glyph.advance;
    }
    stops.push_back({text_.size(), x});
    return stops;
}

std::size_t InputField::Step(bool forward, bool byWord) {
    // A letter of a ligature is a step of its own; an emoji or an accented letter is one step as a whole.
    std::vector<std::size_t> steps;
    for (const Stop& stop : Stops()) steps.push_back(stop.offset);
    // Stops may have no entry inside a ligature. In UTF-8 a byte below 0x80 is a whole character,
    // so the caret can stand before it.
    for (std::size_t i = 1; i < text_.size(); ++i) {
        if (static_cast<unsigned char>(text_[i]) < 0x80) steps.push_back(i);
    }
    std::size_t nearest = forward ? text_.size() : 0;
    for (const std::size_t offset : steps) {
        // In "ab cd ef" with the caret at 4, a word step goes to 6 or back to 3. A password has no
        // word starts, so the step runs to the end of the text and does not give away its spaces.
        const bool startsWord = !password && offset > 0 && text_[offset - 1] == ' ' && text_[offset] != ' ';
        if (byWord && !startsWord) continue;
        if (forward ? offset > caret_ && offset < nearest : offset < caret_ && offset > nearest)
            nearest = offset;
    }
    return nearest;
}

void InputField::HandleKey(const KeyChanged& change) {
    const std::string& key = change.key;
    const bool hasSelection = caret_ != anchor_;
    if (key == "leftArrow" || key == "rightArrow") {
        const bool forward = key == "rightArrow";
        const std::size_t edge = forward ? std::max(caret_, anchor_) : std::min(caret_, anchor_);
        // A plain arrow drops the selection by going to its edge on that side, without a further
        // step.
        MoveCaret(hasSelection && !change.shift ? edge : Step(forward, change.control), change.shift);
    } else if (key == "home" || key == "end") {
        MoveCaret(key == "home" ? 0 : text_.size(), change.shift);
    } else if (key == "backspace" || key == "delete") {
        // Selects what is to be erased. With nothing left in that direction the selection stays
        // empty and Insert changes nothing.
        if (!hasSelection) MoveCaret(Step(key == "delete", change.control), true);
        Insert("");
    } else if (key == "enter" || key == "numpadEnter") {
        if (!change.repeat) onSubmit.Raise(std::string(text_));
    } else if (key == "escape") {
        Deselect();
    } else if (key == "tab") {
        SelectNeighbour(change.shift ? -1 : 1);
    } else if (change.control) {
        HandleShortcut(key);
    }
}

void InputField::HandleShortcut(const std::string& key) {
    if (key == "a") Select();
    if (key == "v") Insert(Screen::Clipboard());
    if ((key == "c" || key == "x") && caret_ != anchor_ && !password) {
        const auto [from, to] = std::minmax(caret_, anchor_);
        Screen::SetClipboard(text_.substr(from, to - from));
        if (key == "x") Insert("");
    }
}

void InputField::SelectNeighbour(int step) {
    std::vector<InputField*> fields;
    for (const UiSystem::Shown& shown : Service<UiSystem>().ArrangeScreen()) {
        auto* field = shown.rect->object().Find<InputField>();
        if (!field || !field->IsInteractable()) continue;
        if (field->object().FindInParents<Canvas>() == object().FindInParents<Canvas>())
            fields.push_back(field);
    }
    const int own = int(std::ranges::find(fields, this) - fields.begin());
    const int count = int(fields.size());
    // Wraps round: from field 0 of 3, step -1 gives 2. If this field is not in the list, own
    // equals count and nothing happens, which also avoids a modulo by zero.
    if (own < count) fields[(own + step + count) % count]->Select();
}

std::size_t InputField::OffsetAt(Vector2 pixel) {
    const float x = rect().ScreenToLocal(pixel).x - inset + scroll_;
    return std::ranges::min(Stops(), {}, [x](const Stop& stop) { return std::abs(stop.x - x); }).offset;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    MoveCaret(OffsetAt(event.position), false);
    Service<UiSystem>().input().SetFocus(this);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsSelected()) MoveCaret(OffsetAt(event.position), true);
}

// Drawing

void InputField::Advance(float seconds) {
    Widget::Advance(seconds);
    blink_ = Repeat(blink_ + seconds, 1);
}

void InputField::Draw(UiPainter& painter, Vector2 size) {
    const bool selected = IsSelected();
    const Colour accent = theme::accentInk.Resolve();
    painter.Box({{}, size}, theme::radius, selected ? theme::surface : theme::sunken);
    painter.Outline({{}, size}, theme::radius, selected ? 2 : 1,
                    selected ? accent : Lerp(theme::line, theme::muted, HoverDepth() / 2));

    // Has to run before layout_ is read below, as it lays out the current text.
    const std::vector<Stop> stops = Stops();
    // An offset between two stops, as inside a ligature, is interpolated: with stops at offset 0,
    // x 0 and offset 3, x 12, offset 1 lies at x 4. The last stop is at the text's size, so no
    // offset may exceed that.
    const auto xOf = [&](std::size_t offset) {
        const auto next = std::ranges::lower_bound(stops, offset, {}, &Stop::offset);
        if (next->offset == offset) return next->x;
        return Lerp(next[-1].x, next->x,
                    InverseLerp(float(next[-1].offset), float(next->offset), float(offset)));
    };
    const float room = size.x - 2 * inset;
    // Scrolls just far enough to keep the caret in view: with room 100 and the caret at 150, 0
    // becomes 50. The next clamp takes back scroll that the text no longer fills, as after
    // erasing.
    scroll_ = selected ? Clamp(scroll_, xOf(caret_) - room, xOf(caret_)) : 0;
    scroll_ = Clamp(scroll_, 0, std::max(stops.back().x - room, 0.0F));

    // Leaves 2 units beyond the text on both sides, so that the caret is not cut off at the edges.
    painter.ClipTo(Insets(inset - 2, 0).Inside({{}, size}));
    const TextLayout::Line line{.size = style.size};
    const float left = inset - scroll_;
    const float top = (size.y + line.Height()) / 2;
    const auto band = [&](float from, float to) {
        return Rect{{left + from, top - line.Height()}, {left + to, top}};
    };
    if (selected) {
        const Rect selection = band(xOf(std::min(caret_, anchor_)), xOf(std::max(caret_, anchor_)));
        painter.Box(selection, 2, theme::accent.WithAlpha(0.3F).Resolve());
    }

    const float rasterScale = rasterScale_.For(painter.Scale());
    const Colour colour = text_.empty() ? theme::muted : style.colour.Resolve();
    Vector2 pen{left, top - line.Baseline()};
    for (const TextLayout::Glyph& glyph : layout_.Glyphs()) {
        if (pen.x > -style.size && pen.x < size.x)
            painter.Glyph(glyph.id, pen + glyph.shift, glyph.size, rasterScale, colour);
        pen.x += glyph.advance;
    }
    if (selected && blink_ < 0.6F) painter.Box(band(xOf(caret_) - 0.75F, xOf(caret_) + 0.75F), 0, accent);
}

}  // namespace qs
