/*
 * Loads the title data and settings once at the start, then looks every second for local changes
 * and sends them as differences from a baseline copy. One change at a time is made up and kept
 * until the backend has stored it. The answer carries the stored totals, from which the XP earned
 * on other servers is worked out and added here. The baseline has to move with everything that is
 * made up or merged, or the same gain would be sent twice.
 */
#include "foundation/account/TitleDataSync.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"

namespace qs {
namespace {

void KeepSceneValues(std::string_view reason) {
    Log::Warning("The title settings and title data could not be read; keeping the scene's own: {}", reason);
}

// Null notes are skipped. The set also gives the sorted order that the comparison in ChangesIn
// needs.
std::set<std::string> NoteIds(const TitleData& data) {
    std::set<std::string> ids;
    for (const Shared<StickyNoteData>& note : data.availableStickyNotes) {
        if (note) ids.insert(note->stickyNoteId);
    }
    return ids;
}

}  // namespace

void TitleDataSync::OnStart() {
    auto& accounts = object().Get<AccountManager>();
    // A deep copy, because the faction totals are changed in place and would otherwise carry the
    // baseline along.
    baseline_ = DeepCopy(*accounts.titleData);
    // Covers both a change not yet stored and one that is flagged but not yet made up.
    Application::HoldQuit(*this, [this, &accounts] { return change_ || accounts.titleDataUpdated; });

    const auto failed = [this](const calls::Error& error) {
        KeepSceneValues(error.report);
        settled_ = true;
    };
    Service<BackendClient>().Send(calls::GetTitleData{}, {*this, &TitleDataSync::Load}, {*this, failed});
    Run(KeepStoring());
}

void TitleDataSync::Load(const calls::Entries& entries) {
    auto& accounts = object().Get<AccountManager>();
    settled_ = true;
    try {
        if (const std::string* text = entries.Find("TitleData")) {
            // Parsed before the baseline or the manager is touched, so unreadable text leaves both
            // as they were.
            const auto data = FromJson<Shared<TitleData>>(Json::Parse(*text, "TitleData"));
            baseline_ = DeepCopy(*data);
            accounts.RefreshTitleData(data);
        }
        if (const std::string* text = entries.Find("TitleSettings")) {
            accounts.RefreshTitleSettings(
                FromJson<Shared<TitleSettings>>(Json::Parse(*text, "TitleSettings")));
        }
    } catch (const JsonError& error) {
        KeepSceneValues(error.what());
    }
}

Routine TitleDataSync::KeepStoring() {
    for (;;) {
        co_await UnscaledSeconds(1);
        // Waits for the load, which may replace the baseline that differences are counted from.
        if (settled_ && !underWay_) Store();
    }
}

void TitleDataSync::Store() {
    auto& accounts = object().Get<AccountManager>();
    // While a change is unanswered the flag stays up, so later edits go into the next change and
    // the one already sent keeps its content.
    if (!change_ && std::exchange(accounts.titleDataUpdated, false)) {
        change_ = ChangesIn(*accounts.titleData);
        baseline_ = DeepCopy(*accounts.titleData);
    }
    if (!change_) return;
    underWay_ = true;
    // A failure clears only the mark, so the next look sends the same change again.
    Service<BackendClient>().Send(*change_, {*this, &TitleDataSync::Stored},
                                  {*this, [this] { underWay_ = false; }});
}

calls::ChangeTitleData TitleDataSync::ChangesIn(const TitleData& data) const {
    calls::ChangeTitleData change{Random::SecureHex(16)};
    for (int index = 0; index < factionCount; ++index) {
        const auto faction = Faction(index);
        const int gain =
            data.factionXPLeaderboard->TotalOf(faction) - baseline_.factionXPLeaderboard->TotalOf(faction);
        if (gain != 0) change.factionAwards.push_back({index, gain});
    }
    const std::set<std::string> before = NoteIds(baseline_);
    for (const Shared<StickyNoteData>& note : data.availableStickyNotes) {
        if (note && !before.contains(note->stickyNoteId)) change.stickyNotesAdded.push_back(ToJson(note));
    }
    // Both ranges must be sorted; what was there before and is gone now counts as removed.
    std::ranges::set_difference(before, NoteIds(data), std::back_inserter(change.stickyNoteIdsRemoved));

    const Json stamp = ToJson(data.websiteEventsLastUpdated);
    if (stamp.ToText() != ToJson(baseline_.websiteEventsLastUpdated).ToText())
        change.websiteEventsLastUpdated = stamp;
    return change;
}

void TitleDataSync::Stored(const calls::Entry& entry) {
    change_.reset();
    underWay_ = false;

    // Whatever the stored totals hold beyond this server's own was earned on the others.
    const auto stored = FromJson<TitleData>(Json::Parse(entry.value, entry.key));
    const auto board = object().Get<AccountManager>().titleData->factionXPLeaderboard;
    bool changed = false;
    // Say the baseline is 120 with this server's own 20 included, and the backend answers 150: 30
    // came from elsewhere. A live total that has meanwhile grown to 125 becomes 155 and the
    // baseline 150, so the next change sends just the 5 that are new.
    for (int index = 0; index < factionCount; ++index) {
        const auto faction = Faction(index);
        const FactionXP elsewhere{faction, stored.factionXPLeaderboard->TotalOf(faction) -
                                               baseline_.factionXPLeaderboard->TotalOf(faction)};
        *board += elsewhere;
        *baseline_.factionXPLeaderboard += elsewhere;
        changed |= elsewhere.factionXP != 0;
    }
    if (changed) AccountManager::OnFactionXPLeaderboardUpdated.Raise(board);
}

}  // namespace qs
