/*
 * Builds trees of scene objects through light handles, whose calls change the objects at once. A
 * handle points to three objects: one for components, one for size and background, and one for
 * children. They start out the same, and Modal, Scroll, Bar and Ring redirect some of them, so
 * that one handle can act on several nested objects. Layouts and faces are created when a modifier
 * first needs them.
 */
#include "engine/ui/Ui.h"

namespace qs {

UiNode::UiNode(SceneObject& object) : object_(&object), sized_(&object), content_(&object) {
    RectTransform::Of(object);
}

Ui UiNode::Content() const { return *content_; }

// Modifiers

Image& UiNode::face() const {
    if (auto* image = sized_->Find<qs::Image>()) return *image;
    auto& image = sized_->Add<qs::Image>();
    // Clear, so that asking for just a radius or an outline does not give it a fill colour.
    image.colour = Colour::clear;
    return image;
}

// An existing row or grid is kept. On a bare object, Pad, Gap or Aligned therefore makes a column.
LayoutGroup& UiNode::layout() const {
    if (!content_->Find<LayoutGroup>()) MakeStack(Direction::Vertical);
    return content_->Get<LayoutGroup>();
}

// Reuses a stack that is there but resets its spacing and alignment, so Gap and Aligned must come
// after AsRow or AsColumn.
void UiNode::MakeStack(Direction direction) const {
    auto& stack = EnsureOn<StackLayout>(*content_);
    stack.direction = direction;
    stack.spacing = theme::gap;
    stack.stretchChildren = direction == Direction::Vertical;
    stack.childAlignment = direction == Direction::Vertical ? Align::TopLeft : Align::Left;
}

void UiNode::SetAnchor(Align align, Vector2 offset) const {
    const Vector2 place = Fraction(align);
    rect().anchorMin = rect().anchorMax = rect().pivot = place;
    // The sign flips at the far edges so that a positive offset points inwards: {16, 8} at the top
    // right becomes {-16, -8}.
    rect().anchoredPosition = {place.x == 1 ? -offset.x : offset.x, place.y == 1 ? -offset.y : offset.y};
    limits().ignoreLayout = true;
}

void UiNode::SetDock(Align edge, float margin) const {
    const bool across = edge == Align::Top || edge == Align::Bottom;
    // Must come first, as it sets both anchors to the edge; the lines below then spread them along
    // it.
    SetAnchor(edge, across ? Vector2{0, margin} : Vector2{margin, 0});
    const auto side = across ? &Vector2::x : &Vector2::y;
    rect().anchorMin.*side = 0;
    rect().anchorMax.*side = 1;
    // Between spread anchors the size is relative to the parent's: a margin of 16 in a width of
    // 960 leaves 928.
    rect().sizeDelta.*side = -2 * margin;
}

void UiNode::SetGap(float gap) const {
    if (auto* grid = dynamic_cast<GridLayout*>(&layout())) {
        grid->spacing = {gap, gap};
    } else {
        content_->Get<StackLayout>().spacing = gap;
    }
}

void UiNode::SetAlignment(Align align) const {
    if (auto* text = content_->Find<qs::Text>()) {
        text->alignment = align;
        return;
    }
    layout().childAlignment = align;
    // Stretched children would fill the whole breadth and leave nothing to align.
    if (auto* stack = content_->Find<StackLayout>()) stack->stretchChildren = false;
}

// Containers

UiOf<Canvas> UiNode::Screen(SceneObject& object, int sortOrder) {
    const UiOf<qs::Canvas> screen(object);
    // The arrow is what adds the Canvas, if the object has none.
    screen.Fill()->sortOrder = sortOrder;
    return screen;
}

UiOf<Canvas> UiNode::World(SceneObject& object, float metresPerUnit) {
    const UiOf<qs::Canvas> sign(object);
    sign->inWorld = true;
    sign->metresPerUnit = metresPerUnit;
    return sign.Centred().Gap(theme::gapSmall);
}

// Goes into `content_`, so what is added through a modal's handle lands in its card.
Ui UiNode::Child(std::string name) const { return content_->AddChild(std::move(name)); }

UiOf<Canvas> UiNode::Layer(std::string name) const {
    const Ui layer = Child(std::move(name)).Fill();
    layer.Add<qs::Canvas>();
    return layer;
}

Ui UiNode::Row(std::string name) const { return Child(std::move(name)).AsRow(); }

Ui UiNode::Column(std::string name) const { return Child(std::move(name)).AsColumn(); }

UiOf<GridLayout> UiNode::Grid(Vector2 cellSize, int columns) const {
    const Ui node = Child("Grid");
    auto& grid = node.Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.childAlignment = Align::Top;
    grid.constraint = columns > 0 ? GridLayout::Constraint::FixedColumns : GridLayout::Constraint::Flexible;
    grid.constraintCount = columns;
    return node.Gap(theme::gap);
}

Ui UiNode::Card(std::string name) const {
    const Ui card = Column(std::move(name)).Pad(theme::padding).Gap(theme::gapLarge);
    return card.Background(theme::surface, theme::cardRadius).Shadow();
}

Ui UiNode::Well(std::string name) const {
    return Column(std::move(name)).Pad(theme::gapLarge).Background(theme::sunken, theme::radius + 2);
}

Ui UiNode::Pill(std::string name) const {
    return Row(std::move(name)).Pad({14, 7}).Centred().Background(theme::glass, theme::cardRadius);
}

UiOf<Canvas> UiNode::Modal(std::string name, float width) const {
    UiOf<qs::Canvas> modal = Layer(std::move(name)).Background(theme::scrim).Pad(theme::margin).Centred();
    modal.Group();
    modal->sortOrder = theme::modalOrder;
    // A modal inside a screen that is itself in front must not sink behind it.
    for (const SceneObject* above = content_; above; above = above->Parent()) {
        const auto* canvas = above->Find<qs::Canvas>();
        // The walk goes up to the root, so the highest order on the way wins: below a canvas at
        // 900, the modal goes from 200 to 900.
        if (canvas && canvas->sortOrder >= modal->sortOrder) modal->sortOrder = canvas->sortOrder;
    }
    // Has to come last: the scrim, padding and centring above belong to the full-screen layer, and
    // from here on the same modifiers reach the card. `object_` stays the layer, so Hidden still
    // fades the whole modal.
    modal.sized_ = modal.content_ = &modal.Card().Width(width).object();
    return modal;
}

UiOf<ScrollView> UiNode::Scroll(Direction direction) const {
    UiOf<ScrollView> view = Child("Scroll").Clip();
    const Ui content = direction == Direction::Vertical ? view.Column("Content") : view.Row("Content");
    // Added by hand because `->` creates canvases, groups and layout elements on demand, but not a
    // ScrollView.
    view.Add<ScrollView>().content = content;
    view->direction = direction;
    // Redirected after the content exists. `sized_` stays the view, so Height limits the window
    // and not what scrolls in it.
    view.content_ = &content.object();
    return view;
}

Ui UiNode::Spacer() const { return Child("Spacer").Grow(); }

Ui UiNode::Divider() const { return Box(theme::line, {0, 1}).Named("Divider"); }

// Things to look at

UiOf<Text> UiNode::Text(std::string text, TextStyle style) const {
    const UiOf<qs::Text> node = Child("Text");
    node.Add<qs::Text>().SetStyle(style);
    node->text = std::move(text);
    const auto* stack = content_->Find<StackLayout>();
    if (stack && stack->direction == Direction::Vertical) {
        // Takes the column's left, centre or right and drops its top or bottom, which relies on
        // Align running in rows of three. It is read once, so align the column before adding
        // texts.
        node->alignment = Align(int(Align::Left) + int(stack->childAlignment) % 3);
    }
    return node;
}

UiOf<Text> UiNode::Text(TextStyle style) const { return Text("", style); }

UiOf<Image> UiNode::Icon(std::string name, float size, Paint colour) const {
    const auto icon = Image(Sprite::Icon(std::move(name)), {size, size}).Named("Icon");
    icon->colour = colour;
    return icon;
}

UiOf<Image> UiNode::Image(Sprite sprite, Vector2 size) const {
    const auto image = Box(Colour::white, size).Named("Image");
    image->sprite = std::move(sprite);
    image->keepAspect = true;
    image->blocksPointer = false;
    return image;
}

UiOf<Image> UiNode::Box(Paint colour, Vector2 size, float radius) const {
    return Child("Box").Size(size.x, size.y).Background(colour, radius);
}

Ui UiNode::Header(std::string title, std::string icon) const {
    const Ui row = Row("Header").Gap(theme::gapLarge);
    if (!icon.empty())
        row.Box(theme::accentSoft, {40, 40}, theme::round).Icon(std::move(icon), 22, theme::accentInk);
    // Growing pushes whatever is added to the row later to its right end.
    row.Text(std::move(title), theme::title).Named("Title").Grow();
    return row;
}

UiOf<Image> UiNode::Bar(Paint colour, float height) const {
    const Ui track = Box(theme::line, {0, height}, theme::round).Named("Bar").MinWidth(40);
    UiOf<qs::Image> bar = track.Box(colour, {}, theme::round).Named("Fill").Fill();
    // After Fill, which had to stretch the fill itself. From here on sizes go to the track, while
    // `->` still reaches the fill's image.
    bar.sized_ = &track.object();
    return bar;
}

UiOf<Image> UiNode::Ring(float size, Paint colour) const {
    const auto track = Box(theme::line, {size, size}).Named("Ring");
    UiOf<qs::Image> ring = track.Box(colour).Named("Fill").Fill();
    track->fill = ring->fill = qs::Image::Fill::Radial;
    // An eighth of the size but at least 3: 5 for a ring of 40, and 3 for one of 16. Track and
    // fill share it so that they coincide.
    track->ringWidth = ring->ringWidth = std::max(size / 8, 3.0F);
    ring.sized_ = &track.object();
    return ring;
}

}  // namespace qs
