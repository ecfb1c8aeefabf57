/*
 * Holds separate helpers for text, paths and boxes. SpliceText has WordsOfAtMost cut the words to
 * size and then joins them into lines. Both FindHyperlink overloads work on the first word that
 * FirstLink accepts and differ in how they report it.
 */
#include "foundation/util/ExtensionMethods.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/navigation/PathFollower.h"

namespace qs::ExtensionMethods {
namespace {

std::vector<std::string> WordsOfAtMost(const std::string& text, int length) {
    std::vector<std::string> words;
    for (const std::string& word : Split(text, ' ')) {
        std::string_view rest = word;
        // Runs at least once, so an empty word is kept as an empty piece and keeps its space when
        // the pieces are joined.
        do {
            std::string piece = TextPrefix(rest, length);
            // An empty piece would take nothing off `rest`, and the loop would not end.
            if (piece.empty()) piece = TextPrefix(rest, 2);  // One character that counts as two.
            rest.remove_prefix(piece.size());
            words.push_back(std::move(piece));
        } while (!rest.empty());
    }
    return words;
}

// Case counts, and an ending must close the word: one followed by a path or a full stop matches
// only if the word also has one of the beginnings.
bool IsLinkLike(const std::string& word) {
    const auto begins = [&](const char* start) { return word.starts_with(start); };
    const auto ends = [&](const char* end) { return word.ends_with(end); };
    return std::ranges::any_of(std::array{"http://", "www.", "https://"}, begins) ||
           std::ranges::any_of(std::array{".com", ".co.za", ".net", ".org"}, ends);
}

std::string FirstLink(const std::string& text) {
    // Tabs and line breaks become spaces first, so that a link next to one is parted from its
    // neighbour.
    for (const std::string& word : Split(ReplaceAll(ReplaceAll(text, "\t", " "), "\n", " "), ' ')) {
        if (!IsLinkLike(word)) continue;
        Log::Info("Found hyperlink");
        return word;
    }
    return "";
}

}  // namespace

std::string SpliceText(const std::string& inputText, int lineLength) {
    const std::vector<std::string> words = WordsOfAtMost(inputText, lineLength);
    std::string wrapped;
    int letters = 0;
    for (const std::string& word : words) {
        wrapped += word;
        // Compares addresses, not text, so an earlier word equal to the last does not end the
        // loop. The last word gets no space or break after it.
        if (&word == &words.back()) break;
        wrapped += ' ';
        letters += TextLength(word);
        // Spaces are not counted. With a `lineLength` of 10, words of 4, 3 and 4 letters count 4,
        // 7 and 11, so the break follows the third.
        if (letters < lineLength) continue;
        wrapped += '\n';
        letters = 0;
    }
    return wrapped;
}

std::array<std::string, 2> FindHyperlink(const std::string& value) {
    const std::string word = FirstLink(value);
    return {ReplaceAll(value, word, ""), word};
}

bool FindHyperlink(const std::string& value, std::string& modifiedMessage, std::string& link,
                   bool excludeURL) {
    const std::string word = FirstLink(value);
    const bool found = !word.empty();
    const bool hasScheme = word.starts_with("https://") || word.starts_with("http://");
    modifiedMessage = found ? ReplaceAll(value, word, excludeURL ? "" : "<i>" + word + "</i>") : "";
    // With no link the empty word is passed on, not a bare scheme. A link that has http keeps it.
    link = found && !hasScheme ? "https://" + word : word;
    return found;
}

// Adds up the straight legs between neighbouring corners; a path with fewer than two corners gives
// 0.
float realRemainingDistance(const PathFollower& agent) {
    const auto& corners = agent.Corners();
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::string EncodeStringForMysql(const std::string& value) { return ReplaceAll(value, "'", "&#39;"); }

std::string DecodeStringForMysql(const std::string& value) { return ReplaceAll(value, "&#39;", "'"); }

Vector3 RandomPointInBounds(const Bounds& bounds) {
    // Each axis draws its own fraction, so points spread through the box and not just along its
    // diagonal.
    return bounds.min + Scale(bounds.Size(), {Random::Float(), Random::Float(), Random::Float()});
}

}  // namespace qs::ExtensionMethods
