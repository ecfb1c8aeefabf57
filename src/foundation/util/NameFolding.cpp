/*
 * Reduces names to a plain form in which differently disguised spellings come out alike. Words
 * decodes a name character by character, asks Fold whether each one is letters, a gap or nothing,
 * gathers the letters into words and then joins runs of single letters. Fold tries its tables and
 * ranges in a fixed order, which decides for characters that fit several. Visible takes a lighter
 * path that keeps the spelling.
 */
#include "foundation/util/NameFolding.h"

#include <array>
#include <cctype>

#include "engine/core/Strings.h"

namespace qs::NameFolding {
namespace {

// An inclusive span of code points that share one folding. IsInvisible uses the same type for
// plain membership and leaves `letters` empty.
struct Range {
    char32_t first;
    char32_t last;
    const char* letters;
};

/// Letters with accents, and letters of other scripts that look like Latin ones, by what they look like.
constexpr std::array lookAlikes{
    // Latin-1 Supplement.
    Range{0xC0, 0xC5, "a"}, Range{0xC6, 0xC6, "ae"}, Range{0xC7, 0xC7, "c"}, Range{0xC8, 0xCB, "e"},
    Range{0xCC, 0xCF, "i"}, Range{0xD0, 0xD0, "d"}, Range{0xD1, 0xD1, "n"}, Range{0xD2, 0xD6, "o"},
    Range{0xD8, 0xD8, "o"}, Range{0xD9, 0xDC, "u"}, Range{0xDD, 0xDD, "y"}, Range{0xDE, 0xDE, "th"},
    Range{0xDF, 0xDF, "ss"}, Range{0xE0, 0xE5, "a"}, Range{0xE6, 0xE6, "ae"}, Range{0xE7, 0xE7, "c"},
    Range{0xE8, 0xEB, "e"}, Range{0xEC, 0xEF, "i"}, Range{0xF0, 0xF0, "d"}, Range{0xF1, 0xF1, "n"},
    Range{0xF2, 0xF6, "o"}, Range{0xF8, 0xF8, "o"}, Range{0xF9, 0xFC, "u"}, Range{0xFD, 0xFD, "y"},
    Range{0xFE, 0xFE, "th"}, Range{0xFF, 0xFF, "y"},
    // Latin Extended-A.
    Range{0x100, 0x105, "a"}, Range{0x106, 0x10D, "c"}, Range{0x10E, 0x111, "d"}, Range{0x112, 0x11B, "e"},
    Range{0x11C, 0x123, "g"}, Range{0x124, 0x127, "h"}, Range{0x128, 0x131, "i"}, Range{0x132, 0x133, "ij"},
    Range{0x134, 0x135, "j"}, Range{0x136, 0x138, "k"}, Range{0x139, 0x142, "l"}, Range{0x143, 0x14B, "n"},
    Range{0x14C, 0x151, "o"}, Range{0x152, 0x153, "oe"}, Range{0x154, 0x159, "r"}, Range{0x15A, 0x161, "s"},
    Range{0x162, 0x167, "t"}, Range{0x168, 0x173, "u"}, Range{0x174, 0x175, "w"}, Range{0x176, 0x178, "y"},
    Range{0x179, 0x17E, "z"}, Range{0x17F, 0x17F, "s"},
    // Latin Extended-B and IPA, the few that stand in for plain letters.
    Range{0x180, 0x180, "b"}, Range{0x192, 0x192, "f"}, Range{0x1A0, 0x1A1, "o"}, Range{0x1AF, 0x1B0, "u"},
    Range{0x1CD, 0x1CE, "a"}, Range{0x1CF, 0x1D0, "i"}, Range{0x1D1, 0x1D2, "o"}, Range{0x1D3, 0x1DC, "u"},
    Range{0x218, 0x219, "s"}, Range{0x21A, 0x21B, "t"}, Range{0x251, 0x251, "a"}, Range{0x261, 0x261, "g"},
    Range{0x269, 0x269, "i"},
    // Greek capitals and small letters that look Latin.
    Range{0x391, 0x391, "a"}, Range{0x392, 0x392, "b"}, Range{0x395, 0x395, "e"}, Range{0x396, 0x396, "z"},
    Range{0x397, 0x397, "h"}, Range{0x399, 0x399, "i"}, Range{0x39A, 0x39A, "k"}, Range{0x39C, 0x39C, "m"},
    Range{0x39D, 0x39D, "n"}, Range{0x39F, 0x39F, "o"}, Range{0x3A1, 0x3A1, "p"}, Range{0x3A4, 0x3A4, "t"},
    Range{0x3A5, 0x3A5, "y"}, Range{0x3A7, 0x3A7, "x"}, Range{0x3B1, 0x3B1, "a"}, Range{0x3B5, 0x3B5, "e"},
    Range{0x3B9, 0x3B9, "i"}, Range{0x3BA, 0x3BA, "k"}, Range{0x3BD, 0x3BD, "v"}, Range{0x3BF, 0x3BF, "o"},
    Range{0x3C1, 0x3C1, "p"}, Range{0x3C4, 0x3C4, "t"}, Range{0x3C5, 0x3C5, "u"}, Range{0x3C7, 0x3C7, "x"},
    // Cyrillic.
    Range{0x405, 0x405, "s"}, Range{0x406, 0x407, "i"}, Range{0x408, 0x408, "j"}, Range{0x410, 0x410, "a"},
    Range{0x412, 0x412, "b"}, Range{0x415, 0x415, "e"}, Range{0x41A, 0x41A, "k"}, Range{0x41C, 0x41C, "m"},
    Range{0x41D, 0x41D, "h"}, Range{0x41E, 0x41E, "o"}, Range{0x420, 0x420, "p"}, Range{0x421, 0x421, "c"},
    Range{0x422, 0x422, "t"}, Range{0x423, 0x423, "y"}, Range{0x425, 0x425, "x"}, Range{0x430, 0x430, "a"},
    Range{0x435, 0x435, "e"}, Range{0x43E, 0x43E, "o"}, Range{0x440, 0x440, "p"}, Range{0x441, 0x441, "c"},
    Range{0x443, 0x443, "y"}, Range{0x445, 0x445, "x"}, Range{0x455, 0x455, "s"}, Range{0x456, 0x457, "i"},
    Range{0x458, 0x458, "j"}, Range{0x501, 0x501, "d"},
    // Vietnamese, in the order of Latin Extended Additional.
    Range{0x1EA0, 0x1EB7, "a"}, Range{0x1EB8, 0x1EC7, "e"}, Range{0x1EC8, 0x1ECB, "i"},
    Range{0x1ECC, 0x1EE3, "o"}, Range{0x1EE4, 0x1EF1, "u"}, Range{0x1EF2, 0x1EF9, "y"}};

/// Ranges of 26 letters, A to Z or a to z, in another shape: circled, in brackets, squared, as flags.
constexpr std::array<char32_t, 7> alphabets{0x249C, 0x24B6, 0x24D0, 0x1F130, 0x1F150, 0x1F170, 0x1F1E6};

// Pairs laid end to end: the disguise at an even index, its letter right after it. "4" is found at
// index 6 and gives the "a" at 7. Fold ignores a hit at an odd index, so a new disguise must not
// already stand earlier in the string as a letter.
constexpr std::string_view digitSwaps = "0o1i3e4a5s7t8b@a$s!i|i";

// Null when no span holds the character, which sends Fold on to its next test.
const char* LookAlike(char32_t character) {
    for (const Range& range : lookAlikes) {
        if (character >= range.first && character <= range.last) return range.letters;
    }
    return nullptr;
}

// Fold parts words at these and Visible turns them into plain spaces. Tabs and line breaks are not
// among them; NameRules refuses those as control characters.
bool IsSpace(char32_t character) {
    return character == ' ' || character == 0xA0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200A) || character == 0x2028 || character == 0x2029 ||
           character == 0x202F || character == 0x205F || character == 0x3000;
}

/// Symbols, punctuation and pictures that a word may be strewn with: left out of it.
bool IsStrewn(char32_t character) {
    // The ASCII test comes first because std::ispunct is undefined for values beyond an unsigned
    // char. Fold asks this last, since the wide ranges here also cover characters that have
    // letters, such as the circled alphabet at 0x24B6.
    return (character < 0x80 && std::ispunct(int(character))) || (character >= 0xA1 && character <= 0xBF) ||
           character == 0xD7 || character == 0xF7 || (character >= 0x2010 && character <= 0x2BFF) ||
           (character >= 0x1F000 && character < 0x1F130) || (character >= 0x1F200 && character <= 0x1FAFF);
}

// Gap ends the current word, while Nothing is dropped without ending it: "ab-cd" gives two words,
// "ab.cd" one.
enum class Kind { Letters, Gap, Nothing };

/// What one character is in a folded name, and its letters there.
Kind Fold(char32_t character, std::string& letters) {
    // The caller reuses one string, so the letters of the character before must go; for a gap or
    // nothing it stays empty.
    letters.clear();
    // Done before every other test, so that the later steps see plain ASCII: 0xFF21 becomes 0x41,
    // "A".
    if (character >= 0xFF01 && character <= 0xFF5E) character -= 0xFEE0;  // Fullwidth forms.
    // Must precede the strewn symbols: "_", "-", "," and "/" are punctuation too and would
    // otherwise be dropped, running two words into one.
    if (character == '_' || character == '-' || character == ',' || character == '/' || IsSpace(character))
        return Kind::Gap;
    // Without this test a character such as 0x200B would reach the last branch and be kept as a
    // letter.
    if (IsInvisible(character)) return Kind::Nothing;
    // The limit keeps the cast to char from cutting a larger code point down to an unrelated one,
    // as 0x130 would become "0".
    const auto swap = character < 0x80 ? digitSwaps.find(char(character)) : digitSwaps.npos;
    if (swap != digitSwaps.npos && swap % 2 == 0) {
        letters = digitSwaps[swap + 1];
    } else if (character < 0x80 && std::isalnum(int(character))) {
        letters = char(std::tolower(int(character)));
    } else if (const char* latin = LookAlike(character)) {
        letters = latin;
    } else if (character >= 0x1D400 && character <= 0x1D6A3) {  // Mathematical letters, bold and so on.
        // Each style has 52 letters, capitals and then small ones, so the remainder by 52 drops
        // the style and that by 26 the case. 0x1D41B lies 27 past the start and gives "b".
        letters = char('a' + (character - 0x1D400) % 52 % 26);
    } else if (character >= 0x1D7CE && character <= 0x1D7FF) {  // Mathematical digits.
        // Ten digits to a style. Folding the plain digit once more lets the digit swaps apply:
        // 0x1D7CF becomes "1" and then "i".
        return Fold(U'0' + (character - 0x1D7CE) % 10, letters);
    } else if (const auto alphabet = std::ranges::find_if(
                   alphabets, [&](char32_t first) { return character >= first && character < first + 26; });
               alphabet != alphabets.end()) {
        // The distance from the alphabet's first character is the letter's place: 0x24B8 lies 2
        // past 0x24B6 and gives "c".
        letters = char('a' + (character - *alphabet));
    } else if (IsStrewn(character)) {
        return Kind::Nothing;
    } else {
        // Keeps the character itself and returns before the merging below, which is meant for
        // Latin letters.
        AppendCharacter(letters, character);
        return Kind::Letters;
    }
    // Runs after all the branches that give Latin letters, so "I", "l", "1" and "|" all end as
    // "i". Text compared with folded words must be folded too: "level" becomes "ieuei".
    for (char& letter : letters) {
        if (letter == 'l') letter = 'i';
        if (letter == 'v') letter = 'u';
    }
    return Kind::Letters;
}

}  // namespace

// Each of these also lies in a span of IsInvisible, so Words and Visible drop them; a caller that
// wants to refuse them must test the raw name.
bool IsDirectionControl(char32_t character) {
    return character == 0x61C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

bool IsInvisible(char32_t character) {
    // Spans may overlap, since one hit is enough. The stated size must grow with the list.
    constexpr std::array<Range, 22> invisible{
        Range{0xAD, 0xAD, ""},      Range{0x300, 0x36F, ""},     Range{0x34F, 0x34F, ""},
        Range{0x61C, 0x61C, ""},    Range{0x115F, 0x1160, ""},   Range{0x17B4, 0x17B5, ""},
        Range{0x180B, 0x180F, ""},  Range{0x1AB0, 0x1AFF, ""},   Range{0x1DC0, 0x1DFF, ""},
        Range{0x200B, 0x200F, ""},  Range{0x202A, 0x202E, ""},   Range{0x2060, 0x206F, ""},
        Range{0x20D0, 0x20FF, ""},  Range{0x2800, 0x2800, ""},   Range{0x3164, 0x3164, ""},
        Range{0xFE00, 0xFE0F, ""},  Range{0xFE20, 0xFE2F, ""},   Range{0xFEFF, 0xFEFF, ""},
        Range{0xFFA0, 0xFFA0, ""},  Range{0x1BCA0, 0x1BCA3, ""}, Range{0x1D173, 0x1D17A, ""},
        Range{0xE0000, 0xE0FFF, ""}};
    return std::ranges::any_of(
        invisible, [&](const Range& range) { return character >= range.first && character <= range.last; });
}

std::vector<std::string> Words(std::string_view name, bool partAtCapitals) {
    // One empty word to begin with keeps back() valid throughout. The tests for an empty last word
    // below stop repeated or leading gaps from adding more.
    std::vector<std::string> words(1);
    std::string letters;
    char32_t last = 0;
    // Has no step of its own: NextCharacter moves `offset` past the character that it returns.
    for (std::size_t offset = 0; offset < name.size();) {
        const char32_t character = NextCharacter(name, offset);
        // Judged on the raw characters, as folding loses the case. A capital counts only straight
        // after a small ASCII letter, so "ShitLord" has one such place and "SHIT" none.
        const bool capital =
            character < 0x80 && last < 0x80 && std::isupper(int(character)) && std::islower(int(last));
        last = character;
        const Kind kind = Fold(character, letters);
        // Opens the new word before the letters are added, so that the capital begins it.
        if (kind == Kind::Letters && capital && partAtCapitals && !words.back().empty()) words.emplace_back();
        if (kind == Kind::Gap && !words.back().empty()) words.emplace_back();
        if (kind == Kind::Letters) words.back() += letters;
    }
    // Left over when the name ends in a gap or holds no letters at all. In the second case the
    // result is empty, which NameRules::IsFit relies on.
    if (words.back().empty()) words.pop_back();

    // "F U C K" is one word to a reader.
    std::vector<std::string> joined;
    bool lastWasSingle = false;
    for (std::string& word : words) {
        // Measured before the word is moved away, and on the word as parted, not on what has been
        // joined. In "a b c de", "c" therefore still joins "ab" to make "abc", and "de" begins a
        // new word.
        const bool single = TextLength(word) == 1;
        if (single && lastWasSingle) {
            joined.back() += word;
        } else {
            joined.push_back(std::move(word));
        }
        lastWasSingle = single;
    }
    return joined;
}

std::string Visible(std::string_view name) {
    std::string visible;
    for (std::size_t offset = 0; offset < name.size();) {
        const char32_t character = NextCharacter(name, offset);
        // Each kind of space becomes a plain one, so that they are treated alike. Case, accented
        // letters and punctuation stay as written.
        if (!IsInvisible(character)) AppendCharacter(visible, IsSpace(character) ? U' ' : character);
    }
    return Trim(visible);
}

}  // namespace qs::NameFolding
