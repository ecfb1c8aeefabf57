#pragma once

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace qs {

struct KeyChanged;

/// One line of text to edit. It is never read as markup.
class InputField final : public Widget, public DragHandler {
public:
    std::string placeholder;
    int characterLimit = 0;  ///< On what is typed or pasted, in UTF-16 units; 0 for none.
    bool password = false;   ///< Shown as dots, and never copied.
    TextStyle style = theme::body;

    Event<const std::string&> onChanged;
    Event<const std::string&> onSubmit;  ///< Enter. The field keeps the keyboard.
    Event<> onSelected;
    Event<> onDeselected;  ///< Escape, a press elsewhere, Tab, or being hidden or made inert.

    const std::string& Value() const { return text_; }

    /// Raises onChanged when that changes it.
    void SetValue(std::string text);
    void SetValueSilently(std::string text);

    /// Takes the keyboard, with everything selected.
    void Select();
    void Deselect();
    bool IsSelected() const;

    /// Replaces the selection, as typing does.
    void Insert(std::string_view typed);
    void HandleKey(const KeyChanged& key);

    Extent MeasureWidth() override { return {80, 220}; }
    Extent MeasureHeight(float) override { return {theme::controlHeight, theme::controlHeight}; }
    void Advance(float seconds) override;
    void Draw(UiPainter& painter, Vector2 size) override;
    std::string ShownText() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// A place where the caret can stand.
    struct Stop {
        std::size_t offset;
        float x;
    };

    void OnDisable() override;
    std::vector<Stop> Stops();
    std::size_t Step(bool forward, bool byWord);
    std::size_t OffsetAt(Vector2 pixel);
    void MoveCaret(std::size_t offset, bool extendSelection);
    void HandleShortcut(const std::string& key);
    void SelectNeighbour(int step);

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  ///< The other end of the selection.
    float scroll_ = 0;
    float blink_ = 0;
    TextLayout layout_;
    TextLayout::RasterScale rasterScale_;
};

}  // namespace qs
