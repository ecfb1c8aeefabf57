/*
 * Keeps the players' sticky notes on the server and passes note events on to a client's interface.
 * The server holds the records in the title data's list and spawns one networked object for each;
 * a change of the title data rebuilds these objects, and a timer drops expired notes. A placement
 * request is checked, turned into a record, spawned and added to the list. On a client the same
 * component sends the chosen phrases through the local player and raises static events when the
 * note pad is used or a note's data arrives.
 */
#include "world/sticky_notes/StickyNoteManager.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "world/items/InventoryManager.h"
#include "world/sticky_notes/StickyNoteData.h"

namespace qs {
namespace {

constexpr const char* placedDatePattern = "%Y%m%d";

}  // namespace

void StickyNote::InteractWithNote() {
    Log::Info("Interaction with note called");
    // The note hands over just itself. The text to show reaches this client through
    // StickyNoteDataReceived.
    Player::localPlayer->GetStickyNoteInformation(*this);
}

void StickyNoteManager::OnEnable() {
    if (QSNetworkManager::dedicatedServer) return;
    Listen(InventoryManager::OnItemInteracted, &StickyNoteManager::ItemInteracted);
    Listen(Player::OnLocalPlayerConnected, &StickyNoteManager::LocalPlayerConnected);
}

void StickyNoteManager::OnStart() {
    if (!QSNetworkManager::dedicatedServer) Run(AnnounceStart());
}

Routine StickyNoteManager::AnnounceStart() {
    // A frame's wait lets components that are enabled in the same frame join the event first. The
    // note interface fills its dropdowns when it is raised.
    co_await NextFrame();
    OnStickyNoteManagerStarted.Raise();
}

void StickyNoteManager::OnStartServer() {
    Listen(AccountManager::OnTitleDataUpdated, &StickyNoteManager::ServerTitleDataUpdated);
    Run(KeepNotes());
}

std::vector<Shared<StickyNoteData>>& StickyNoteManager::stickyNotesData() {
    return AccountManager::Instance()->titleData->availableStickyNotes;
}

Routine StickyNoteManager::KeepNotes() {
    co_await NextFrame();
    ServerTitleDataUpdated();  // The title data may have come before the server listened.
    for (;;) {
        // Ten minutes between checks, so a note that expires at midnight may stay up until about
        // 00:10.
        co_await Seconds(600);
        DropExpired();
    }
}

void StickyNoteManager::ServerTitleDataUpdated() {
    if (!RequireServer()) return;
    Log::Info("Syncing sticky Notes");
    // The list is emptied before the objects are destroyed, so DropExpired below finds no objects
    // and cleans the data alone. That call also removes null records, which SpawnInitialStickyNote
    // would dereference.
    for (const StickyNote* note : std::exchange(stickyNotes, {})) {
        if (note) note->object().Destroy();
    }
    DropExpired();
    for (const Shared<StickyNoteData>& data : stickyNotesData()) SpawnInitialStickyNote(data);
    OnStickyNotesInitialised.Raise();
}

void StickyNoteManager::DropExpired() {
    const DateTime today = DateTime::LocalNow().Date();
    const auto isOver = [&](const Shared<StickyNoteData>& data) {
        if (!data) return true;
        const int date = data->placedDate;
        // Takes the digits apart: 20240531 gives 2024, then 202405 % 100 = 5, then 31. With
        // daysAlive at 7 that note is over on 7 June, and 6 June is its last day. A number that
        // yields no date counts as over.
        const auto placed = DateTime::From(date / 10'000, date / 100 % 100, date % 100);
        return !placed || placed->AddDays(daysAlive) <= today;
    };
    if (std::erase_if(stickyNotesData(), isOver) == 0) return;

    AccountManager::Instance()->titleDataUpdated = true;
    // The same test picks the objects to destroy, so records and objects leave together. Entries
    // whose object is already gone are removed too.
    std::erase_if(stickyNotes, [&](const StickyNote* note) {
        if (note && !isOver(note->stickyNoteData)) return false;
        if (note) note->object().Destroy();
        return true;
    });
}

void StickyNoteManager::RequestStickyNotePlacement(Pose pose, const StickyNoteQuotes& quotes,
                                                   const std::string& playerName,
                                                   const std::string& ownerID) {
    if (!RequireServer()) return;
    Log::Info("Acknowledged notes spawn received");
    const auto first = std::size_t(quotes.quoteChoice01);
    // A negative choice becomes a huge unsigned number, so the one comparison with the size
    // refuses it as well.
    const auto second = std::size_t(quotes.quoteChoice02);
    if (first >= firstQuotes.size() || second >= secondQuotes.size()) return;
    const auto up = std::ranges::count_if(stickyNotesData(), [&](const Shared<StickyNoteData>& data) {
        return data && data->ownerBackendID == ownerID;
    });
    // With notesEach at 3, a player with two notes up may place a third, and a fourth is refused
    // until one expires.
    if (up >= notesEach) {
        Log::Info("{} has {} notes up already, so another is refused", playerName, up);
        return;
    }

    SpawnNewStickyNote(Shared<StickyNoteData>::New(StickyNoteData{
        .stickyNoteId = Random::SecureHex(12),
        .ownerBackendID = ownerID,
        .placedDate = ParseInt(DateTime::LocalNow().ToText(placedDatePattern)).value(),
        .owner = playerName,
        .message = firstQuotes[first] + " " + secondQuotes[second],
        .posRot = pose,
    }));
}

void StickyNoteManager::SpawnNewStickyNote(const Shared<StickyNoteData>& data) {
    if (!RequireServer()) return;

    SpawnInitialStickyNote(data);
    stickyNotesData().push_back(data);
    AccountManager::Instance()->titleDataUpdated = true;
}

void StickyNoteManager::SpawnInitialStickyNote(const Shared<StickyNoteData>& data) {
    if (!RequireServer()) return;

    SceneObject& spawned =
        Network::Create(noteTemplate, Pose{data->posRot.position, data->posRot.rotation.Normalized()});
    auto& note = spawned.Get<StickyNote>();
    // The data is attached before the object is spawned on the network, so the note is complete by
    // then.
    note.stickyNoteData = data;
    Service<NetworkServer>().Spawn(spawned);
    stickyNotes.emplace_back(note);
}

Shared<StickyNoteData> StickyNoteManager::GetStickyNoteData(const StickyNote* note) const {
    if (!RequireServer() || !note) return {};
    // The pointer is looked up in the list by address and dereferenced only if it is found there.
    return std::ranges::count(stickyNotes, note, &Ref<StickyNote>::Get) > 0 ? note->stickyNoteData : nullptr;
}

void StickyNoteManager::SendStickynoteMessage(const StickyNoteQuotes& quotes) {
    if (!RequireClient()) return;
    const SceneObject& avatar = Player::localPlayer->object();
    Player::localPlayer->SetStickyNote({avatar.Position() + Vector3::up * 0.05F, avatar.Rotation()}, quotes);
}

void StickyNoteManager::LocalPlayerConnected(Player& player) {
    Listen(player.OnStickyNoteDataRecieved, &StickyNoteManager::StickyNoteDataReceived);
    Log::Info("Payer is alive");
}

void StickyNoteManager::ItemInteracted(ItemContainer& item) {
    // Compared by name, so a container other than itemSO itself also counts as the pad if its item
    // has the same name.
    if (!RequireClient() || item.item.itemName != itemSO->item.itemName) return;
    Log::Info("Interacted with Sticky Note");
    OnConductStickyNote.Raise();
}

void StickyNoteManager::StickyNoteDataReceived(const Shared<StickyNoteData>& data) {
    if (!RequireClient() || !data) return;
    Log::Info("Received data {0} | {1} | {2} {3}", data->message.c_str(), data->owner.c_str(),
              data->posRot.position.ToText(), data->posRot.rotation.EulerAngles().ToText());
    OnSeeStickyNoteMessage.Raise(data);
}

}  // namespace qs
