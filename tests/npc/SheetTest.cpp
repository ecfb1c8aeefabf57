/*
 * Runs hand-written sheet text through the dialogue database and checks the records that come out.
 * Rows are tab-separated cells; Parse puts a header in front, splits them, processes them and
 * returns the records. A row with a name begins a record, and rows without one after it add
 * further chains to it.
 */
#include "engine/core/Scene.h"
#include "npc/registry/NPCDialogueDB.h"
#include "support/TestPeer.h"

namespace qs {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sheet : public PeerTest {
protected:
    // Returns the sheet's own list, which the next call fills anew, so a result must be read
    // before parsing again.
    const auto& Parse(const std::string& rows) {
        sheet.npcDialogueDB = NPCDialogueDB::SplitSheet("Header\r\n" + rows);
        sheet.ProcessDB();
        return sheet.NPCDialogueChains;
    }
    // Puts the name in column 1, the position in column 7 and the chain from column 11 on. A tab
    // inside the chain begins its next line of speech.
    static std::string Npc(const std::string& name, const std::string& position, const std::string& chain) {
        return name + "\t\t\t\t\t\t" + position + "\t\t\t\t" + chain + "\n";
    }
    static std::string More(const std::string& chain) { return Npc("", "", chain); }

    NPCDialogueDB& sheet = CreateObject("Sheet").Add<NPCDialogueDB>();
};

TEST_F(Sheet, ReadsEveryColumnAndNumbersRowsWithoutTheEmptyOnes) {
    const auto& records = Parse(
        "\r\n\nAda\tTutor\tQuest\tada\tTRUE\ttrue\t1.5,0,-3,90\t1,2\ta@b\t/v.mp4\tGEN\tA\t\tB\r\n"
        "Bo\t\tquest\t\ttrue\tTRUE\t\t\t\t\t\n");
    ASSERT_EQ(records.size(), 2U);
    const auto& ada = *records[0];
    EXPECT_THAT((std::vector<std::string>{ada.npcName, ada.npcDescription, ada.npcID, ada.wardrobeOverride,
                                          ada.emailAddress, ada.introURL}),
                ElementsAre("Ada", "Tutor", "ada", "1,2", "a@b", "/v.mp4"));
    EXPECT_TRUE(ada.uniqueID == 1 && ada.npcType == V2DDB::NPCType::Quest && ada.shouldWander &&
                ada.npcEnabled);
    // The empty cell after A ends the chain, so B is not read.
    EXPECT_THAT(ada.npcChainGEN, ElementsAre("A"));
    const auto& bo = *records[1];
    // Upper and lower case count. Bo has 'true' and 'TRUE' the other way round from Ada, and
    // 'quest' for 'Quest', so both flags are false and the type falls back to Informative.
    EXPECT_TRUE(bo.uniqueID == 2 && bo.npcType == V2DDB::NPCType::Informative && !bo.shouldWander &&
                !bo.npcEnabled);
}

TEST_F(Sheet, ReadsPositions) {
    // Two numbers are too few, and everything stays 0. With five, the position is still read but
    // the yaw is not. A part that is no number counts as 0 without spoiling the others.
    const std::tuple<const char*, Vector3, float> cases[] = {{"1.5,0,-3,90", {1.5F, 0, -3}, 90},
                                                             {"1.5,0", {}, 0},
                                                             {"1,2,3,4,5", {1, 2, 3}, 0},
                                                             {"a,2,3", {0, 2, 3}, 0}};
    for (const auto& [cell, position, yaw] : cases) {
        const auto& record = *Parse(Npc("Ada", cell, "")).at(0);
        EXPECT_EQ(record.positionOverride, position) << cell;
        EXPECT_EQ(record.rotationOverride, yaw) << cell;
    }
}

TEST_F(Sheet, RandomRowsAddUpWhileOtherChainsAreReplaced) {
    const auto& ada = *Parse(Npc("Ada", "", "RAND\tHi\tThere") + More("RAND\tBye") + More("GEN\tOld") +
                             More("GEN") + More("CT\tOld") + More("CT\tNew") + More("CT") + More("FA"))
                           .at(0);
    EXPECT_THAT(ada.npcChainRAND, ElementsAre("Hi|There", "Bye"));
    // A later GEN without lines empties the chain yet leaves it present, whereas the empty CT
    // keeps 'New' and the empty FA stays absent.
    EXPECT_TRUE(ada.gotGenChain && ada.npcChainGEN.empty() && !ada.npcChainGEN.IsAbsent());
    EXPECT_THAT(ada.npcChainCT, ElementsAre("New"));
    EXPECT_TRUE(ada.npcChainFA.IsAbsent());
}

TEST_F(Sheet, SkipsBrokenRowsAndGivesTheirLinesToNobodyElse) {
    // The row after the short one must not fall to Ada, the last good record before it.
    const auto& records = Parse(More("GEN\tOrphan") + Npc("Ada", "", "GEN\tMine") + "Short\trow\n" +
                                More("GEN\tShort's") + Npc("Bo", "", ""));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(records[0]->npcChainGEN, ElementsAre("Mine"));
    for (const char* row : {"row 1 skipped", "row 3 skipped", "row 4 skipped"})
        EXPECT_THAT(peer.LogText(), HasSubstr(row));
}

}  // namespace

}  // namespace qs
