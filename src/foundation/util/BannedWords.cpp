/*
 * Decides whether a text holds a refused word by comparing its folded words with a table folded in
 * the same way. isBanned folds the text twice, once as it stands and once parted at capitals, and
 * puts each resulting word to IsBannedWord. The folded table is built on first use and shared by
 * later calls.
 */
#include "foundation/util/BannedWords.h"

#include "engine/core/Strings.h"
#include "foundation/util/NameFolding.h"

namespace qs::BannedWords {
namespace {

/// `anywhere` words are refused inside longer words too; the others only as a word of their own, since
/// ordinary names hold them ("Matsushita", "Nazir", "Pornchai", "Atwater").
struct Banned {
    // Must fold to a single word: Folded keeps just the first one, so whatever followed a space or
    // hyphen would be lost.
    const char* word;
    bool anywhere = true;
};

// English, then Afrikaans.
constexpr std::array bannedWords{
    Banned{"arsehole"},      Banned{"asshole"},        Banned{"bastard"},      Banned{"bellend"},
    Banned{"bitch"},         Banned{"blowjob"},        Banned{"bollocks"},     Banned{"bullshit"},
    Banned{"cocksucker"},    Banned{"coolie", false},  Banned{"cunt"},         Banned{"dickhead"},
    Banned{"dildo"},         Banned{"dipshit"},        Banned{"douche"},       Banned{"dumbass"},
    Banned{"faggot"},        Banned{"fuck"},           Banned{"gangbang"},     Banned{"handjob"},
    Banned{"hitler"},        Banned{"jackass"},        Banned{"jerkoff"},      Banned{"jizz"},
    Banned{"kike", false},   Banned{"knobhead"},       Banned{"molester"},     Banned{"motherfuck"},
    Banned{"nazi", false},   Banned{"nazis", false},   Banned{"nigga"},        Banned{"nigger"},
    Banned{"paedo"},         Banned{"pedophile"},      Banned{"penis"},        Banned{"piss", false},
    Banned{"pissed", false}, Banned{"pisshead"},       Banned{"porn", false},  Banned{"porno"},
    Banned{"prick", false},  Banned{"pricks", false},  Banned{"pussy"},        Banned{"raghead"},
    Banned{"rapist", false}, Banned{"rapists", false}, Banned{"retard"},       Banned{"scrotum"},
    Banned{"shit", false},   Banned{"shits", false},   Banned{"shite", false}, Banned{"shitty", false},
    Banned{"shithead"},      Banned{"skank"},          Banned{"slut"},         Banned{"spastic"},
    Banned{"tosser"},        Banned{"towelhead"},      Banned{"tranny"},       Banned{"twat", false},
    Banned{"twats", false},  Banned{"vagina"},         Banned{"wanker"},       Banned{"wetback"},
    Banned{"whore"},         Banned{"bliksem"},        Banned{"doos", false},  Banned{"drolkop"},
    Banned{"etterkop"},      Banned{"fokken"},         Banned{"fokof"},        Banned{"gatkruiper"},
    Banned{"hoerkind"},      Banned{"hotnot"},         Banned{"houtkop"},      Banned{"jintoe"},
    Banned{"kaffer"},        Banned{"kaffir"},         Banned{"kakkop"},       Banned{"koelie", false},
    Banned{"moerskont"},     Banned{"moffie"},         Banned{"naaier"},       Banned{"pielkop"},
    Banned{"poephol"},       Banned{"poes", false},    Banned{"soutpiel"},     Banned{"teef", false},
    Banned{"tiete", false}};

/// Ordinary words that hold an `anywhere` word.
constexpr std::array innocentWords{"scunthorpe", "penistone", "bellenden"};

// The folded entries, split by how they are matched: `anywhere` as a part of the word, `whole` and
// `innocent` by equality.
struct Table {
    std::vector<std::string> anywhere;
    std::vector<std::string> whole;
    std::vector<std::string> innocent;
};

/// The table in the form that names are matched in, so that both fold alike.
const Table& Folded() {
    // Built once, on the first call, so the folding is not repeated for each name. Entries change
    // their spelling here: "bellend" is kept as "beiiend", since "l" folds to "i".
    static const Table table = [] {
        Table folded;
        for (const Banned& banned : bannedWords)
            (banned.anywhere ? folded.anywhere : folded.whole).push_back(NameFolding::Words(banned.word)[0]);
        for (const char* word : innocentWords) folded.innocent.push_back(NameFolding::Words(word)[0]);
        return folded;
    }();
    return table;
}

// Expects a word that is already folded. The order matters: whole-word entries refuse first, then
// an innocent word is let through, and only what remains is searched for entries inside it.
// Searching before the innocent test would refuse "Scunthorpe".
bool IsBannedWord(const std::string& word) {
    const Table& table = Folded();
    if (std::ranges::find(table.whole, word) != table.whole.end()) return true;
    if (std::ranges::find(table.innocent, word) != table.innocent.end()) return false;
    return std::ranges::any_of(table.anywhere,
                               [&](const std::string& banned) { return Contains(word, banned); });
}

}  // namespace

bool isBanned(const std::string& word) {
    // Each pass finds what the other misses. As it stands, "ShIt" folds to one word and matches,
    // though parting would break it into "sh" and "it". Parted, "ShitLord" yields "shit", a
    // whole-word entry that the unparted "shitiord" does not equal.
    return std::ranges::any_of(NameFolding::Words(word), IsBannedWord) ||
           std::ranges::any_of(NameFolding::Words(word, true), IsBannedWord);
}

}  // namespace qs::BannedWords
