#pragma once

#include "engine/core/Event.h"
#include "engine/net/NetworkComponent.h"
#include "npc/registry/NPCData.h"

namespace qs {

namespace V2DDB {

/// On the server: downloads the sheet in which staff describe the NPCs, and makes a record of each.
class NPCDialogueDB : public NetworkComponent {
public:
    using Row = std::vector<std::string>;

    /// After each parse.
    static inline StaticEvent<> OnDialogueUpdated;

    bool useDevSpreadsheet = false;
    std::string DBUrl;  ///< The sheet's sharing link.
    std::string DBUrlDev;
    std::vector<Row> npcDialogueDB;
    bool gotDB = false;
    std::vector<Shared<NPCDialogueChain>> NPCDialogueChains;

    /// Tab-separated text as rows of cells, without its empty lines.
    static std::vector<Row> SplitSheet(const std::string& text);

    void DownloadDB() { Run(GetDB(DBUrl)); }
    /// A failed download is logged and not tried again.
    Routine GetDB(std::string url);
    /// A row that breaks the format is skipped with a log line.
    void ProcessDB();

private:
    void OnStartServer() override;
};

}  // namespace V2DDB

using V2DDB::NPCDialogueDB;

}  // namespace qs
