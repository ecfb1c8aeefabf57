/*
 * Reads the UI from the elements that UiSystem arranges back to front, and acts on it by reporting
 * raw input events and stepping the peer. Whether a text is readable is worked out from boxes,
 * alpha and the opaque images later in the list, while the place where a press lands is asked of
 * the UI itself through UiAt. FindOnScreen joins the two halves: it turns a label into a pixel,
 * which ClickOn and TypeInto then press. The reading functions open a Peer::Scope first, because
 * the services they ask belong to the current peer.
 */
#include "support/TestUi.h"

#include "engine/core/Application.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

namespace qs {
namespace {

using Shown = UiSystem::Shown;

// Anything fainter counts as unseen, both for reading and for finding.
constexpr float leastReadableAlpha = 0.1F;

// One object may carry several elements, whose texts are joined; disabled ones add nothing.
std::string TextOf(const Shown& item) {
    std::string text;
    for (const auto& component : item.rect->object().Components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (element && element->IsEnabled()) text += element->ShownText();
    }
    return text;
}

// Only the part inside the clip counts: an item 100 wide of which a scroll view shows 30 has a box
// 30 wide.
Rect BoxOf(const Shown& item) {
    const Rect box = item.toCanvas.Around({{}, item.size});
    return item.clip ? Intersection(box, *item.clip) : box;
}

// Errs towards not opaque: a sprite or a partial fill may let things show through. The two alphas
// multiply, so 0.9 on the item rules out even a solid colour.
bool IsOpaque(const Shown& item) {
    const auto* image = item.rect->object().Find<Image>();
    if (!image || !image->IsEnabled() || image->sprite || image->fillAmount < 1) return false;
    return item.alpha * image->colour.a >= 1;
}

// One item must hide the whole box; two that hide half each do not count.
bool Covers(const Shown& item, Rect box) { return IsOpaque(item) && Intersection(BoxOf(item), box) == box; }

/// With its parent's, which tells more than a background's own.
std::string NameOf(const SceneObject& object) {
    return object.Parent() ? object.Parent()->name + "/" + object.name : object.name;
}

/// What hides a part of a text of the heads-up display, but not the whole: something opaque in front that
/// belongs to another of its layers. Name tags follow the world under the display, and screens lie over it on
/// purpose: neither counts. Null when nothing does.
const SceneObject* PartlyCoveredBy(const std::vector<Shown>& all, const Shown& text) {
    const auto inDisplay = [](const Shown& item) {
        return item.order >= theme::hudOrder && item.order < theme::screenOrder;
    };
    if (!inDisplay(text)) return nullptr;
    const auto* layer = text.rect->object().FindInParents<Canvas>();
    // `text` must be an entry of `all`, or the search below would start past the end. Later
    // entries are drawn in front of it.
    const auto at = std::ranges::find(all, text.rect, &Shown::rect);
    const Rect box = BoxOf(text);
    const auto cover = std::find_if(at + 1, all.end(), [&](const Shown& later) {
        return inDisplay(later) && later.rect->object().FindInParents<Canvas>() != layer && IsOpaque(later) &&
               HasArea(Intersection(BoxOf(later), box));
    });
    return cover == all.end() ? nullptr : &cover->rect->object();
}

std::vector<Shown> ReadableOnScreen() {
    const std::vector<Shown>& all = Service<UiSystem>().ArrangeScreen();
    std::vector<Shown> readable;
    for (auto item = all.begin(); item != all.end(); ++item) {
        // Cut to the screen first, so a text from x = -20 to 80 is judged by 0 to 80, and a cover
        // need hide only that.
        const Rect box = Intersection(BoxOf(*item), {{}, Screen::Size()});
        if (item->alpha < leastReadableAlpha || !HasArea(box) || TextOf(*item).empty()) continue;
        if (std::none_of(item + 1, all.end(), [&](const Shown& later) { return Covers(later, box); }))
            readable.push_back(*item);
    }
    return readable;
}

/// A press there must reach the object, something in it, or the control that it is the label of.
bool Reaches(Vector2 pixel, const SceneObject& object) {
    const SceneObject* hit = Rect{{}, Screen::Size()}.Contains(pixel) ? UiAt(pixel) : nullptr;
    if (!hit) return false;
    const auto* control = object.FindInParents<PressHandler>();
    // A button's label is often not what takes the press, but the button's background is; both
    // then share one PressHandler. The null test keeps two objects without a handler from passing
    // as a match.
    return hit->IsInside(object) || (control && hit->FindInParents<PressHandler>() == control);
}

void Report(TestPeer& peer, InputEvent event) { peer.Get<RawInput>().Report(std::move(event)); }

// A mouse is moved before its button changes, so the press lands at the new place; a touch carries
// its own position. The frame at the end keeps a press and its release in separate frames.
void ReportPointer(TestPeer& peer, TouchChanged::Phase phase, Vector2 pixel) {
    if (peer.Do(Application::IsMobile)) {
        Report(peer, TouchChanged{0, phase, pixel});
    } else {
        Report(peer, MouseMoved{pixel});
        const bool down = phase == TouchChanged::Phase::Began;
        if (phase != TouchChanged::Phase::Moved)
            Report(peer, MouseButtonChanged{MouseButton::Left, down, pixel});
    }
    peer.Frame();
}

}  // namespace

std::string VisibleText(Peer& peer) {
    const Peer::Scope scope(peer);
    std::string text;
    for (const Shown& item : ReadableOnScreen()) text += TextOf(item) + "\n";
    return text;
}

std::string WorldText(Peer& peer) {
    const Peer::Scope scope(peer);
    std::string text;
    for (const Shown& item : Service<UiSystem>().ArrangeWorld()) {
        if (item.alpha >= leastReadableAlpha && !TextOf(item).empty()) text += TextOf(item) + "\n";
    }
    return text;
}

std::string LayoutFaults(Peer& peer) {
    const Peer::Scope scope(peer);
    std::string faults;
    const std::vector<Shown>& all = Service<UiSystem>().ArrangeScreen();
    for (const Shown& item : ReadableOnScreen()) {
        auto* text = item.rect->object().Find<Text>();
        if (text && text->IsCut()) faults += "Cut short: " + TextOf(item) + "\n";
        if (const SceneObject* cover = PartlyCoveredBy(all, item))
            faults += "Partly covered: " + TextOf(item) + ", by " + NameOf(*cover) + "\n";
        // The negative inset widens the screen by one on each side, so a box that sticks out by a
        // fraction is no fault.
        const Rect screen = Insets(-1).Inside({{}, Screen::Size()});
        if (Intersection(BoxOf(item), screen) != BoxOf(item))
            faults += "Off the screen: " + TextOf(item) + "\n";
    }
    return faults;
}

std::optional<Vector2> FindOnScreen(TestPeer& peer, std::string_view label) {
    const Peer::Scope scope(peer);
    UiSystem& ui = Service<UiSystem>();
    // A copy, because ArrangeScreen runs again inside the loop, while this list is still being
    // walked.
    const std::vector<Shown> all = ui.ArrangeScreen();
    for (auto item = all.rbegin(); item != all.rend(); ++item) {
        const SceneObject& object = item->rect->object();
        if (item->alpha < leastReadableAlpha || (object.name != label && TextOf(*item) != label)) continue;
        // The search starts at the parent, so that a scroll view which itself bears the label is
        // not asked to reveal itself. Arranging again brings ScreenRect up to date after the
        // scroll.
        if (auto* view = object.Parent() ? object.Parent()->FindInParents<ScrollView>() : nullptr) {
            view->Reveal(*item->rect);
            ui.ArrangeScreen();
        }
        const Vector2 pixel = item->rect->ScreenRect().Centre();
        // When something else would take the press, the search goes on to the next match further
        // back.
        if (Reaches(pixel, object)) return pixel;
    }
    return {};
}

void ClickOn(TestPeer& peer, std::string_view label) {
    const std::optional<Vector2> pixel = FindOnScreen(peer, label);
    ASSERT_TRUE(pixel) << "Nothing called '" << label << "' can be clicked. The screen shows:\n"
                       << VisibleText(peer);
    ClickAt(peer, *pixel);
}

void ClickAt(TestPeer& peer, Vector2 pixel) {
    ReportPointer(peer, TouchChanged::Phase::Began, pixel);
    ReportPointer(peer, TouchChanged::Phase::Ended, pixel);
}

void Drag(TestPeer& peer, Vector2 from, Vector2 to) {
    ReportPointer(peer, TouchChanged::Phase::Began, from);
    // Four moves with a frame each: from 0 to 100 the pointer passes 25, 50, 75 and 100 before it
    // is let go.
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F})
        ReportPointer(peer, TouchChanged::Phase::Moved, Lerp(from, to, share));
    ReportPointer(peer, TouchChanged::Phase::Ended, to);
}

void TypeInto(TestPeer& peer, std::string_view label, const std::string& text) {
    ClickOn(peer, label);
    ASSERT_TRUE(peer.Do(IsTypingInUi)) << "'" << label << "' did not take the keyboard";
    // End, then Shift+Home, selects what the field holds, so the typed text replaces it.
    TapKey(peer, "end");
    TapKey(peer, "home", {.shift = true});
    TypeText(peer, text);
}

void TypeText(TestPeer& peer, const std::string& text) {
    Report(peer, TextTyped{text});
    peer.Frame();
}

void TapKey(TestPeer& peer, const std::string& key, HeldKeys held) {
    for (const bool down : {true, false}) {
        Report(peer, KeyChanged{.key = key, .down = down, .shift = held.shift, .control = held.control});
        peer.Frame();
    }
}

}  // namespace qs
