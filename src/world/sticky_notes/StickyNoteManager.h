#pragma once

#include <string>
#include <vector>

#include "player/avatar/Player.h"
#include "world/items/ItemContainer.h"

namespace qs {

struct StickyNoteData;
struct StickyNoteQuotes;

/// A note in the world. Only the server knows what it says.
class StickyNote : public NetworkComponent {
public:
    Shared<StickyNoteData> stickyNoteData;

    void InteractWithNote();
};

/// Places, keeps and hands out the notes that players leave, each made of two set phrases.
class StickyNoteManager : public NetworkComponent {
public:
    static inline PeerLocal<Ref<StickyNoteManager>> Instance;
    static inline StaticEvent<> OnStickyNotesInitialised;
    static inline StaticEvent<const Shared<StickyNoteData>&> OnSeeStickyNoteMessage;
    /// The local player has used the note pad.
    static inline StaticEvent<> OnConductStickyNote;
    static inline StaticEvent<> OnStickyNoteManagerStarted;

    std::vector<Ref<StickyNote>> stickyNotes;  ///< On the server.
    std::string noteTemplate;                  ///< The name of a networked template.
    ItemContainer* itemSO = nullptr;           ///< The note pad.
    std::vector<std::string> firstQuotes;
    std::vector<std::string> secondQuotes;
    int daysAlive = 7;  ///< Calendar days.
    /// Each is sent to every client and stored for days, so one player may have only a few up at a time.
    int notesEach = 3;

    const std::vector<std::string>& GetQuotes(int index) const {
        return index == 0 ? firstQuotes : secondQuotes;
    }

    // On the server
    void RequestStickyNotePlacement(Pose pose, const StickyNoteQuotes& quotes, const std::string& playerName,
                                    const std::string& ownerID);
    /// Absent for a note that this server did not spawn.
    Shared<StickyNoteData> GetStickyNoteData(const StickyNote* note) const;

    // On a client
    void SendStickynoteMessage(const StickyNoteQuotes& quotes);

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnStartServer() override;
    Routine AnnounceStart();

    /// The title data's own list, so that every change to it is stored.
    static std::vector<Shared<StickyNoteData>>& stickyNotesData();
    void ServerTitleDataUpdated();
    Routine KeepNotes();
    void DropExpired();
    void SpawnInitialStickyNote(const Shared<StickyNoteData>& data);
    void SpawnNewStickyNote(const Shared<StickyNoteData>& data);

    void LocalPlayerConnected(Player& player);
    void ItemInteracted(ItemContainer& item);
    void StickyNoteDataReceived(const Shared<StickyNoteData>& data);
};

}  // namespace qs
