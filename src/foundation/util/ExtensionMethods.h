#pragma once

#include <array>
#include <string>

#include "engine/core/Shapes.h"

namespace qs {

class PathFollower;

namespace ExtensionMethods {

/// Breaks a line after the word that brings its letters to `lineLength`, and cuts longer words into pieces.
std::string SpliceText(const std::string& inputText, int lineLength);

/// The text without its first link-like word, and that word; or the text and "".
std::array<std::string, 2> FindHyperlink(const std::string& value);

/// When there is a link-like word: `link` is its address, with a scheme, and `modifiedMessage` the text with
/// the word removed or between <i> and </i>. Otherwise both are empty.
bool FindHyperlink(const std::string& value, std::string& modifiedMessage, std::string& link,
                   bool excludeURL);

/// The length of the agent's present path.
float realRemainingDistance(const PathFollower& agent);

std::string EncodeStringForMysql(const std::string& value);
std::string DecodeStringForMysql(const std::string& value);

Vector3 RandomPointInBounds(const Bounds& bounds);

}  // namespace ExtensionMethods
}  // namespace qs
