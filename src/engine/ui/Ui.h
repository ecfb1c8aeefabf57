#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace qs {

template <class Main>
class UiOf;

/// Authors a screen in the theme's look; docs/engine/ui.md teaches it. A Ui is a handle to one object: nouns
/// add a child and return its handle, and the modifiers of UiOf return the same handle.
using Ui = UiOf<RectTransform>;

enum class ButtonLook {
    Primary,    ///< In the accent: the one thing to do next.
    Secondary,  ///< A pale wash of the accent.
    Quiet,      ///< No face until it is hovered.
    Danger,
    Floating,  ///< White with a shadow, for the HUD.
};

/// The nouns of Ui.
class UiNode {
public:
    // Roots. Each makes the object itself a canvas.

    /// Covers the screen; see the orders in Theme.h.
    static UiOf<qs::Canvas> Screen(SceneObject& object, int sortOrder = theme::hudOrder);

    /// A sign or label in the world: a centred column, as large as its content unless given a Size.
    static UiOf<qs::Canvas> World(SceneObject& object, float metresPerUnit = 0.01F);

    // Containers

    /// A bare rectangle.
    Ui Child(std::string name = "Child") const;

    /// Fills this one, with a Canvas to switch it by.
    UiOf<qs::Canvas> Layer(std::string name) const;

    /// Children side by side, centred in height.
    Ui Row(std::string name = "Row") const;

    /// Children from the top down, as wide as the column.
    Ui Column(std::string name = "Column") const;

    /// As many columns as fit when `columns` is 0.
    UiOf<GridLayout> Grid(Vector2 cellSize, int columns = 0) const;

    /// A column on a white rounded card with a shadow.
    Ui Card(std::string name = "Card") const;

    /// A column on a pale well, for use inside a card.
    Ui Well(std::string name = "Well") const;

    /// A dark pill with a row in it, for light text over the world.
    Ui Pill(std::string name = "Pill") const;

    /// A centred card over a dimmed screen. The handle adds children to the card and sizes it, while Add,
    /// Group, Hidden and its conversions act on the whole modal, which has a Canvas and a CanvasGroup.
    UiOf<qs::Canvas> Modal(std::string name, float width = theme::modalWidth) const;

    /// A scrolling column or row. The handle adds children to the content, and sizes the view. It scrolls
    /// when room runs out, or with Height, MaxHeight or Grow.
    UiOf<ScrollView> Scroll(Direction direction = Direction::Vertical) const;

    /// Takes up the room that is left in a row or column.
    Ui Spacer() const;
    Ui Divider() const;

    // Things to look at

    UiOf<qs::Text> Text(std::string text, TextStyle style = theme::body) const;
    UiOf<qs::Text> Text(TextStyle style = theme::body) const;
    UiOf<qs::Image> Icon(std::string name, float size = theme::iconSize, Paint colour = theme::ink) const;

    /// A picture that keeps its shape. Like an icon, it lets the pointer through.
    UiOf<qs::Image> Image(Sprite sprite = {}, Vector2 size = {}) const;
    UiOf<qs::Image> Box(Paint colour, Vector2 size = {}, float radius = 0) const;

    /// A round badge with an icon, and a title beside it: the head of a card. The handle is the row's.
    Ui Header(std::string title, std::string icon = {}) const;

    /// Both sit on a track. The handle sizes the whole, and converts to the image whose fillAmount to set.
    UiOf<qs::Image> Bar(Paint colour = theme::accent, float height = 10) const;
    UiOf<qs::Image> Ring(float size, Paint colour = theme::accent) const;

    // Controls

    UiOf<qs::Button> Button(std::string label, std::string icon = {},
                            ButtonLook look = ButtonLook::Primary) const;
    UiOf<qs::Button> Button(std::string label, ButtonLook look) const;
    template <std::derived_from<Object> Owner, class Function>
    UiOf<qs::Button> Button(std::string label, Owner& owner, Function onClick) const;

    /// A round button; its object is named after the icon.
    UiOf<qs::Button> IconButton(std::string icon, ButtonLook look = ButtonLook::Quiet,
                                float size = theme::controlHeight) const;

    /// A button with a clear face and a column to fill: a grid cell, a list entry.
    UiOf<qs::Button> Pressable(std::string name) const;

    UiOf<qs::Toggle> Toggle(std::string label) const;
    UiOf<qs::Slider> Slider(float minValue = 0, float maxValue = 1) const;
    UiOf<qs::Dropdown> Dropdown(std::vector<std::string> options = {}) const;
    UiOf<InputField> Field(std::string placeholder = {}, int characterLimit = 0) const;

    /// A row that starts with a label of a set width: `card.Labelled("Music").Slider().Grow()`.
    Ui Labelled(std::string label, float labelWidth = 110) const;

    // The object and its components

    SceneObject& object() const { return *object_; }
    RectTransform& rect() const { return RectTransform::Of(*sized_); }

    /// The handle of the object that children go into: a modal's card, or a scroll view's content.
    Ui Content() const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }

    /// The object's own, added when it has none.
    template <class T>
    T& Ensure() const {
        return EnsureOn<T>(*object_);
    }
    CanvasGroup& Group() const { return Ensure<CanvasGroup>(); }

protected:
    explicit UiNode(SceneObject& object);

    template <class T>
    static T& EnsureOn(SceneObject& object) {
        T* existing = object.Find<T>();
        return existing ? *existing : object.Add<T>();
    }

    LayoutElement& limits() const { return EnsureOn<LayoutElement>(*sized_); }
    qs::Image& face() const;
    LayoutGroup& layout() const;
    void MakeStack(Direction direction) const;
    void SetAnchor(Align align, Vector2 offset) const;
    void SetDock(Align edge, float margin) const;
    void SetGap(float gap) const;
    void SetAlignment(Align align) const;
    void SetLook(ButtonLook look) const;

    SceneObject* object_;   ///< Holds the components.
    SceneObject* sized_;    ///< Is sized, placed and given a background.
    SceneObject* content_;  ///< Holds the children.
};

/// A handle that also reaches its main component with `->`. It converts to a Ref to the object or to any of
/// its components, so it can be assigned straight to a field.
template <class Main>
class UiOf : public UiNode {
public:
    /// Gives the object a rectangle, if it has none.
    UiOf(SceneObject& object) : UiNode(object) {}
    UiOf(const UiNode& node) : UiNode(node) {}

    Main* operator->() const { return &Part<Main>(); }
    Main& operator*() const { return Part<Main>(); }

    template <class T>
    operator Ref<T>() const {
        return Ref<T>(Part<T>());
    }

    // Size. A side that is not given comes from the content.

    UiOf Size(float width, float height) const { return Width(width).Height(height); }
    UiOf Width(float width) const { return With(rect().sizeDelta.x, width); }
    UiOf Height(float height) const { return With(rect().sizeDelta.y, height); }
    UiOf MinWidth(float width) const { return With(limits().minSize.x, width); }
    UiOf MinHeight(float height) const { return With(limits().minSize.y, height); }
    UiOf MaxWidth(float width) const { return With(limits().maxSize.x, width); }
    UiOf MaxHeight(float height) const { return With(limits().maxSize.y, height); }
    UiOf Aspect(float widthToHeight) const { return With(limits().aspect, widthToHeight); }

    /// Takes a share of the room that is left in its row or column.
    UiOf Grow(float share = 1) const { return With(limits().flex, share); }

    // Place. Anchor, Dock and Fill take it out of its parent's layout.

    /// At a corner, an edge or the centre. The offset points inwards from an edge, else right and up.
    UiOf Anchor(Align align, Vector2 offset = {}) const { return SetAnchor(align, offset), *this; }

    /// Along the whole of the Top, Bottom, Left or Right edge.
    UiOf Dock(Align edge, float margin = 0) const { return SetDock(edge, margin), *this; }
    UiOf Fill(Insets insets = {}) const { return rect().Stretch(insets), *this; }
    UiOf Pivot(Vector2 pivot) const { return With(rect().pivot, pivot); }

    // Arrangement of its children

    /// For an object that has no layout yet, such as the root of a template.
    UiOf AsRow() const { return MakeStack(Direction::Horizontal), *this; }
    UiOf AsColumn() const { return MakeStack(Direction::Vertical), *this; }
    UiOf Pad(Insets padding) const { return With(layout().padding, padding); }
    UiOf Gap(float gap) const { return SetGap(gap), *this; }

    /// Of a text, its lines. Of a layout, its children, which then keep their own width.
    UiOf Aligned(Align align) const { return SetAlignment(align), *this; }
    UiOf Centred() const { return Aligned(Align::Centre); }

    /// Makes the children of a row as high as the row.
    UiOf Stretched() const { return With(content_->Get<StackLayout>().stretchChildren, true); }
    UiOf Clip() const { return With(rect().clipsChildren, true); }

    // Look

    UiOf Background(Paint colour, float radius = 0) const {
        return With(face().colour, colour).Radius(radius);
    }
    UiOf Radius(float radius) const { return With(face().radius, radius); }
    UiOf Shadow(float reach = theme::cardShadow) const { return With(face().shadow, reach); }
    UiOf Outline(Paint colour, float width = 1) const {
        return With(face().outlineColour, colour).With(face().outlineWidth, width);
    }
    UiOf Look(ButtonLook look) const { return SetLook(look), *this; }

    /// Of a text: one line that shrinks a little before it is cut.
    UiOf OneLine() const { return With(Part<Main>().wrap, false).With(Part<Main>().smallestScale, 0.8F); }
    UiOf Rich() const { return With(Part<Main>().richText, true); }

    // State

    UiOf Named(std::string name) const { return With(object_->name, std::move(name)); }
    UiOf Inactive() const { return object_->SetActive(false), *this; }

    /// Gives it a Canvas that is disabled.
    UiOf SwitchedOff() const { return Ensure<qs::Canvas>().SetEnabled(false), *this; }

    /// Gives it a CanvasGroup that is transparent and inert, ready to be faded in.
    UiOf Hidden() const { return With(Group().alpha, 0.0F).With(Group().interactable, false).PassPointer(); }

    /// The pointer goes through it and all its children.
    UiOf PassPointer() const { return With(Group().blocksPointer, false); }

    // Events, with a method of the owner or a lambda

    template <class Owner, class Function>
    UiOf OnClick(Owner& owner, Function function) const {
        return Part<Main>().onClick.Join(owner, std::move(function)), *this;
    }
    template <class Owner, class Function>
    UiOf OnChanged(Owner& owner, Function function) const {
        return Part<Main>().onChanged.Join(owner, std::move(function)), *this;
    }
    template <class Owner, class Function>
    UiOf OnSubmit(Owner& owner, Function function) const {
        return Part<Main>().onSubmit.Join(owner, std::move(function)), *this;
    }

private:
    template <class Field, class Value>
    UiOf With(Field& field, Value value) const {
        field = std::move(value);
        return *this;
    }

    template <class T>
    T& Part() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return *object_;
        } else if constexpr (std::same_as<T, CanvasGroup> || std::same_as<T, qs::Canvas> ||
                             std::same_as<T, LayoutElement>) {
            return Ensure<T>();
        } else {
            T* own = object_->Find<T>();
            return own ? *own : content_->Get<T>();
        }
    }
};

template <std::derived_from<Object> Owner, class Function>
UiOf<Button> UiNode::Button(std::string label, Owner& owner, Function onClick) const {
    return Button(std::move(label)).OnClick(owner, std::move(onClick));
}

}  // namespace qs
