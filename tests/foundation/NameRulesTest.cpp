#include <gmock/gmock.h>

#include "foundation/util/NameRules.h"

namespace qs {
namespace {

// Each disguise that a lower-case look for the word used to let through.
TEST(NameRules, RefusesAWordOfAbuseHoweverItIsDisguised) {
    const char* disguised[] = {
        "f\u200buck",                // a zero-width space inside
        "fu\u00adck",                // a soft hyphen
        "\u0192uck",                 // a hooked f
        "\uff26\uff35\uff23\uff2b",  // fullwidth letters
        "fvck",
        "sh1t",
        "f.u.c.k",
        "F U C K",
        "b\u0430stard",  // a Cyrillic a
        "f\u00fcck",
        "fu\u0308ck",                                // an umlaut, made up or composed
        "\U0001D41F\U0001D42E\U0001D41C\U0001D424",  // mathematical bold
        "Big_Sh1t_Head",
        "Sh1tLord",
        "5LUT",
        "b!tch",
        "w.a.n.k.e.r",
        "xxBasTardxx",
        "Scunthorpe cunt",
    };
    for (const char* name : disguised) EXPECT_FALSE(NameRules::IsFit(name)) << name;
}

TEST(NameRules, RefusesNamesThatReadOtherThanTheyAreOrAsNothing) {
    const char* unreadable[] = {
        "abc\u202edcba",  // drawn right to left from there
        "Ann\u2066",     "   ", "\u200b\u200b\u200b", "\u3000\u3000\u3000", "A\u200b\u200b", "Ann\nBen",
        "\t\t\t",        "Al ",
    };
    for (const char* name : unreadable) EXPECT_FALSE(NameRules::IsFit(name)) << name;
}

// Names that visitors give; words that hold a shorter banned word must not be refused for it.
TEST(NameRules, LetsOrdinaryVisitorsNamesThrough) {
    const char* ordinary[] = {
        "Sam",
        "Ann",
        "Cass",
        "Dick Van",
        "Dick Van Dyke",
        "Cassandra",
        "Scunthorpe",
        "Penistone Lad",
        "Hans Hitchcock",
        "Yoshitaka Matsushita",
        "Nazir Ahmed",
        "Pornchai",
        "Kikelomo",
        "Bob Atwater",
        "Shittu",
        "Raj Dikshit",
        "Zo\u00eb",
        "Jos\u00e9",
        "Nguy\u1ec5n V\u0103n An",
        "Bj\u00f6rk",
        "Siobh\u00e1n",
        "Anne-Marie",
        "O'Neil",
        "Thandiwe",
        "Pieter Koos",
        "Penelope",
        "Dickson",
        "Hancock",
        "Glasshouse",
        "Essex Lass",
        "Assad",
        "Michelle",
        "Sam2008",
        "\u674e\u534e\u5929",
        "\u041e\u043b\u044c\u0433\u0430",
        "Mohammed",
        "Ngozi",
        "Lila",
        "Wankhede",
        "Ayesha",
        "McDonald",
        "DeShawn",
        "RajDikshit",
        "NaziraKhan",
    };
    for (const char* name : ordinary) EXPECT_TRUE(NameRules::IsFit(name)) << name;
}

TEST(NameRules, FoldsNamesToCompareThem) {
    EXPECT_TRUE(NameRules::AreSame("Ann", "ANN"));
    EXPECT_TRUE(NameRules::AreSame("Ann", "\u0410nn"));  // a Cyrillic capital A
    EXPECT_TRUE(NameRules::AreSame("Dr Wren", "dr  wr\u00e9n\u200b"));
    EXPECT_FALSE(NameRules::AreSame("Ann", "Anne"));

    EXPECT_TRUE(NameRules::MayHave(Faction::guest, false));
    EXPECT_FALSE(NameRules::MayHave(Faction::general, false));
    EXPECT_TRUE(NameRules::MayHave(Faction::general, true));
    EXPECT_FALSE(
        NameRules::MayHave(std::bit_cast<Faction>(std::uint8_t{9}), true));  // As a peer may send it.
}

}  // namespace
}  // namespace qs
