/*
 * Keeps the title's JSON entries in two tables, with a copy of the defaults in memory. The
 * constructor loads the defaults from files, PublishDefaults copies them into title_defaults, and
 * Set writes to title_data. Get asks title_data, then title_defaults, then memory, so a set value
 * wins over a default. Change merges an update into TitleData through Get and Set, inside one
 * transaction.
 */
#include "backend/TitleStore.h"

#include "backend/Refusal.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

constexpr const char* titleDataKey = "TitleData";

std::string LoadDefault(const std::string& key, const Settings& settings) {
    const auto path = Paths::Content() / "title" / (key + ".json");
    const auto file = ReadFile(path);
    if (!file) throw StartupError(Format("Cannot read {}.", path.string()));

    const DateTime start = DateTime::UtcNow().AddHours(2);  // The event's times are those of the college.
    // At 23:30 UTC on the 20th the event starts at 01:30 on the 21st and ends at 01:30 on the
    // 22nd.
    const DateTime end = start.AddDays(1);
    const std::string& site = settings.Text("site.url");
    const std::pair<const char*, std::string> blanks[] = {
        {"{site}", site.empty() ? settings.Text("backend.url") : site},
        {"{startDate}", start.ToText("%d/%m/%Y")},
        {"{startTime}", start.ToText("%H:%M")},
        {"{streamTime}", start.ToText("%H:%M:%S")},
        {"{endDate}", end.ToText("%d/%m/%Y")},
        {"{endTime}", end.ToText("%H:%M")},
    };
    std::string text = *file;
    for (const auto& [blank, value] : blanks) text = ReplaceAll(text, blank, value);
    // Parsed only after the blanks are filled, so a setting that breaks the JSON stops the start
    // and is not served.
    return Json::Parse(text, path.string()).ToText();
}

Json WithAwards(const Json& board, const std::vector<calls::FactionAward>& awards) {
    // A board that does not exist yet is passed on as null, not indexed.
    auto totals = FromJson<std::vector<calls::FactionAward>>(board.IsNull() ? board : board["factionXPs"]);
    for (const calls::FactionAward& award : awards) {
        auto total = std::ranges::find(totals, award.faction, &calls::FactionAward::faction);
        // The iterator is taken from insert, because growing the vector can invalidate the old
        // one.
        if (total == totals.end()) total = totals.insert(totals.end(), {award.faction, 0});
        // Added in 64 bits, then clamped: 2147483000 and 1000 would overflow an int and give
        // 2147483647 instead, while 50 and -80 give 0.
        total->factionXP =
            int(std::clamp<std::int64_t>(std::int64_t(total->factionXP) + award.factionXP, 0, INT32_MAX));
    }
    return Json::Object({{"factionXPs", ToJson(totals)}});
}

Json WithNotes(const Json& stored, const calls::ChangeTitleData& change) {
    Json notes = Json::Array();
    for (const auto& list : {FromJson<std::vector<Json>>(stored), change.stickyNotesAdded}) {
        for (const Json& note : list) {
            const auto id = FromJson<std::string>(note["stickyNoteId"]);
            // Removal is tested on stored and added notes alike, so a note that one change both
            // adds and removes is dropped.
            if (std::ranges::count(change.stickyNoteIdsRemoved, id) == 0) notes.Push(note);
        }
    }
    return notes;
}

}  // namespace

TitleStore::TitleStore(Database& database, const Settings& settings) : database_(database) {
    // This list is also the set of keys that Get and Set accept.
    for (const char* key : {"TitleSettings", "ConnectionData", titleDataKey})
        defaults_[key] = LoadDefault(key, settings);
}

calls::Entries TitleStore::All() {
    calls::Entries entries;
    // The map supplies only the keys; the values come from Get, so that set ones show.
    for (const auto& [key, value] : defaults_) entries.data.push_back({key, Get(key)});
    return entries;
}

void TitleStore::PublishDefaults() {
    // One transaction, so that the defaults change together. Values in title_data are left alone.
    database_.Transaction([&] {
        for (const auto& [key, value] : defaults_)
            database_.Run("INSERT OR REPLACE INTO title_defaults VALUES (?, ?)", {key, value});
    });
}

std::string TitleStore::Get(const std::string& key) {
    RequireValid(defaults_.contains(key), "The keys are TitleSettings, ConnectionData and TitleData.");
    if (auto stored = database_.Value("SELECT value FROM title_data WHERE key = ?", {key})) return *stored;
    // Memory is the last resort, for a database in which no defaults have been published yet.
    return database_.Value("SELECT value FROM title_defaults WHERE key = ?", {key})
        .value_or(defaults_.at(key));
}

void TitleStore::Set(const std::string& key, const std::string& value) {
    // Called only for its check of the key.
    Get(key);
    const Json json = Json::Parse(value, key);
    if (!json.IsObject()) json.Fail("expected an object");
    database_.Run("INSERT OR REPLACE INTO title_data VALUES (?, ?)", {key, json.ToText()});
}

calls::Entry TitleStore::Change(const calls::ChangeTitleData& change) {
    RequireValid(!change.changeId.empty(), "A change needs an ID.");
    database_.Transaction([&] {
        // RETURNING yields a row only for a new ID. A repeated change therefore leaves here with
        // nothing applied, and its caller still gets the current entry. The ID is recorded in the
        // same transaction as its effect.
        if (!database_.Value("INSERT OR IGNORE INTO title_changes VALUES (?) RETURNING id",
                             {change.changeId}))
            return;
        Json data = Json::Parse(Get(titleDataKey));
        data.Set("factionXPLeaderboard", WithAwards(data["factionXPLeaderboard"], change.factionAwards));
        data.Set("availableStickyNotes", WithNotes(data["availableStickyNotes"], change));
        // Null means that the change says nothing about this field, so the old value stays.
        if (!change.websiteEventsLastUpdated.IsNull())
            data.Set("websiteEventsLastUpdated", change.websiteEventsLastUpdated);
        // Stores the whole object in title_data, so from the first change on, Get no longer reads
        // the default for this key and edits to its file do not show.
        Set(titleDataKey, data.ToText());
    });
    return {titleDataKey, Get(titleDataKey)};
}

}  // namespace qs
