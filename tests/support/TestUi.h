#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "support/TestPeer.h"

namespace qs {

// The UI as a person meets it. None of this needs a window. Whatever acts goes through RawInput and runs
// the peer for a frame or a few.

/// What can be read on the screen now, back to front, each text ending in a line break. Hidden, faded,
/// scrolled-away and covered texts are left out.
std::string VisibleText(Peer& peer);

/// The same for the signs and labels in the world that are near enough to the camera.
std::string WorldText(Peer& peer);

/// One line for each visible text that is cut short, sticks out of the screen, or lies partly under another
/// layer of the heads-up display; empty when all is well.
std::string LayoutFaults(Peer& peer);

/// The pixel at which the frontmost thing with that text or object name can be pressed, after scrolling it
/// into view. Nothing when there is none, or something else would take the press.
std::optional<Vector2> FindOnScreen(TestPeer& peer, std::string_view label);

/// Fails the test when FindOnScreen finds nothing. As a phone, it taps.
void ClickOn(TestPeer& peer, std::string_view label);
void ClickAt(TestPeer& peer, Vector2 pixel);
void Drag(TestPeer& peer, Vector2 from, Vector2 to);

/// Clicks a field, found by its placeholder or object name, and replaces its text.
void TypeInto(TestPeer& peer, std::string_view label, const std::string& text);
void TypeText(TestPeer& peer, const std::string& text);

struct HeldKeys {
    bool shift = false;
    bool control = false;
};

/// Down for one frame, then up.
void TapKey(TestPeer& peer, const std::string& key, HeldKeys held = {});

}  // namespace qs
