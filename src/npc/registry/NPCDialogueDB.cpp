/*
 * Turns the staff's sheet into NPC records on the server. The text is fetched as tab-separated
 * values, split into rows of cells, and read from top to bottom: a row with a name starts a
 * record, and rows without one add lines to the record above. When the parse is done a flag is set
 * and an event raised, which is what NPCManager waits for before it spawns anyone.
 */
#include "npc/registry/NPCDialogueDB.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Strings.h"
#include "engine/web/Web.h"

namespace qs::V2DDB {

namespace {

using Row = NPCDialogueDB::Row;

// The order is that of the sheet's columns, so the two must change together. FirstLine is also the
// number of fixed cells: a row needs at least 11, and one with exactly 11 has no lines.
enum Column : std::size_t {
    Name,
    Description,
    Type,
    ID,
    Wanders,
    SwitchedOff,
    Position,
    Look,
    Email,
    Intro,
    ChainCode,
    FirstLine
};

// "1,0,5,90" gives the position (1, 0, 5) and the rotation 90; with three parts the rotation stays
// 0. Fewer than three leave the origin, which stands for no override. A part that is not a number
// counts as 0.
void ReadPosition(const std::string& cell, NPCDialogueChain& record) {
    const auto parts = Split(cell, ',');
    if (parts.size() < 3) return;

    const auto number = [&](std::size_t index) { return ParseFloat(parts[index]).value_or(0); };
    record.positionOverride = {number(0), number(1), number(2)};
    if (parts.size() == 4) record.rotationOverride = number(3);
}

// Reads cells by index, so the caller must have checked that the row has FirstLine cells. The
// flags match only the exact text "TRUE", and SwitchedOff is inverted: an empty cell leaves the
// NPC enabled.
Shared<NPCDialogueChain> StartRecord(const Row& row, int number) {
    const auto record = Shared<NPCDialogueChain>::New();
    record->npcName = row[Name];
    record->npcDescription = row[Description];
    record->uniqueID = number;
    record->npcType = row[Type] == "Quest" ? NPCType::Quest : NPCType::Informative;
    record->npcID = row[ID];
    record->shouldWander = row[Wanders] == "TRUE";
    record->npcEnabled = row[SwitchedOff] != "TRUE";
    ReadPosition(row[Position], *record);
    record->wardrobeOverride = row[Look];
    record->emailAddress = row[Email];
    record->introURL = row[Intro];
    return record;
}

// Points into the record, so the caller can assign through it; null for a code that is not a
// faction's.
MaybeList<MaybeText>* FactionChain(const std::string& code, NPCDialogueChain& record) {
    if (code == "FA") return &record.npcChainFA;
    if (code == "CT") return &record.npcChainCT;
    if (code == "VC") return &record.npcChainVC;
    if (code == "AA") return &record.npcChainAA;
    return nullptr;
}

void AddLines(const Row& row, NPCDialogueChain& record) {
    const auto first = row.begin() + FirstLine;
    // The lines end at the first empty cell: "Hi", "", "Bye" yields only "Hi".
    const Row cells(first, std::find(first, row.end(), ""));
    const std::vector<MaybeText> lines(cells.begin(), cells.end());

    const std::string& code = row[ChainCode];
    if (code == "GEN") {
        // A later GEN row replaces the earlier one, whereas RAND rows add up.
        record.npcChainGEN = lines;
        record.gotGenChain |= !lines.empty();
    } else if (code == "RAND") {
        // Each row is one alternative: rows with the lines a, b and then c give "a|b" and "c".
        record.npcChainRAND.emplace_back(JoinWith(cells, "|"));
        record.gotRandChain |= !lines.empty();
    } else if (auto* chain = FactionChain(code, record); chain && !lines.empty()) {
        *chain = lines;
        // One flag covers all four factions. A row without lines does not get here, so it leaves
        // an earlier chain as it was.
        record.gotFactionChain = true;
    }
}

}  // namespace

std::vector<Row> NPCDialogueDB::SplitSheet(const std::string& text) {
    std::vector<Row> rows;
    // Line ends are unified first; otherwise an empty last cell would hold "\r" and be taken for a
    // line of dialogue.
    for (const std::string& line : Split(ReplaceAll(text, "\r\n", "\n"), '\n')) {
        if (line.empty()) continue;
        // A sheet saved by a spreadsheet program on Windows may be in its code page, which the wire refuses.
        Row& row = rows.emplace_back(Split(line, '\t'));
        bool converted = false;
        for (std::string& cell : row) {
            if (IsValidUtf8(cell)) continue;
            cell = FromWindows1252(cell);
            converted = true;
        }
        // The number is the row's index in the result, the same one ProcessDB logs. Empty lines
        // are not counted, so it can be lower than the line number in the text.
        if (converted)
            Log::Warning("NPC sheet row {} is not UTF-8, and was read as Windows-1252", rows.size() - 1);
    }
    return rows;
}

void NPCDialogueDB::OnStartServer() {
    if (useDevSpreadsheet) DBUrl = DBUrlDev;
    DownloadDB();
}

// The address is taken by value because the routine goes on after its caller has returned.
Routine NPCDialogueDB::GetDB(std::string url) {
    url = ReplaceAll(url, "/edit?usp=sharing", "") + "/export?format=tsv";
    const HttpResponse response = co_await Fetch({.url = url});
    // On failure gotDB stays as it was and no event is raised, so nothing is parsed from this
    // download.
    if (!response.Succeeded()) {
        Log::Error("{}: the NPC sheet could not be read from {}, so nobody will be let in",
                   response.ErrorText(), url);
        co_return;
    }
    Log::Info("{} DB DownloadSuccessful", object().name);
    npcDialogueDB = SplitSheet(response.body);
    ProcessDB();
}

// Rebuilds all records from the rows. Row 0 is passed over, and a record's uniqueID is the index
// of its first row: if row 1 has a name, row 2 has none and row 3 has another, the records are 1
// and 3.
void NPCDialogueDB::ProcessDB() {
    gotDB = false;
    NPCDialogueChains.clear();

    Shared<NPCDialogueChain> record;
    for (std::size_t number = 1; number < npcDialogueDB.size(); ++number) {
        const Row& row = npcDialogueDB[number];
        // Read before the size check, which relies on each row having at least one cell.
        const bool startsRecord = !row[Name].empty();
        if (startsRecord) record = nullptr;  // The lines of a skipped NPC must not go to the one above it.

        if (row.size() < FirstLine) {
            Log::Warning("NPC sheet row {} skipped: it has {} cells and needs {}", number, row.size(),
                         int(FirstLine));
            continue;
        }
        if (startsRecord) record = NPCDialogueChains.emplace_back(StartRecord(row, int(number)));
        if (record) {
            AddLines(row, *record);
        } else {
            Log::Warning("NPC sheet row {} skipped: it belongs to no NPC", number);
        }
    }
    // Set before the event, so that a listener, or a manager that starts later, finds the records
    // ready.
    gotDB = true;
    OnDialogueUpdated.Raise();
}

}  // namespace qs::V2DDB
