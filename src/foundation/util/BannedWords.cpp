#include "foundation/util/BannedWords.h"

#include "engine/core/Strings.h"

namespace qs::BannedWords {
namespace {

// English, then Afrikaans.
constexpr std::array bannedWords{
    "arsehole",   "asshole",  "bastard",  "bellend",    "bitch",      "blowjob",   "bollocks", "bullshit",
    "cocksucker", "coolie",   "cunt",     "dickhead",   "dildo",      "dipshit",   "douche",   "dumbass",
    "faggot",     "fuck",     "gangbang", "handjob",    "hitler",     "jackass",   "jerkoff",  "jizz",
    "kike",       "knobhead", "molester", "motherfuck", "nazi",       "nigga",     "nigger",   "paedo",
    "pedophile",  "penis",    "piss",     "porn",       "prick",      "pussy",     "raghead",  "rapist",
    "retard",     "scrotum",  "shit",     "skank",      "slut",       "spastic",   "tosser",   "towelhead",
    "tranny",     "twat",     "vagina",   "wanker",     "wetback",    "whore",     "bliksem",  "doos",
    "drolkop",    "etterkop", "fokken",   "fokof",      "gatkruiper", "hoerkind",  "hotnot",   "houtkop",
    "jintoe",     "kaffer",   "kaffir",   "kakkop",     "koelie",     "moerskont", "moffie",   "naaier",
    "pielkop",    "poephol",  "poes",     "soutpiel",   "teef",       "tiete"};

}  // namespace

bool isBanned(const std::string& word) {
    const std::string lower = ToLower(word);
    return std::ranges::any_of(bannedWords, [&](const char* banned) { return Contains(lower, banned); });
}

}  // namespace qs::BannedWords
