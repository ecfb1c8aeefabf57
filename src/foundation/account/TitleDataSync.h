#pragma once

#include "backend/Calls.h"
#include "engine/core/Component.h"
#include "foundation/account/TitleData.h"

namespace qs {

/// On the server, beside the account manager: reads the title settings and the title data at the start, and
/// writes back what changes. It sends differences, so that several servers lose none of each other's.
class TitleDataSync : public Component {
public:
    /// True once the backend has answered, or failed to. Until then the scene's values hold.
    bool HasSettled() const { return settled_; }

private:
    void OnStart() override;

    void Load(const calls::Entries& entries);
    Routine KeepStoring();
    void Store();
    calls::ChangeTitleData ChangesIn(const TitleData& data) const;
    void Stored(const calls::Entry& entry);

    bool settled_ = false;
    TitleData baseline_;  ///< The title data as of the last change that was made up.

    /// Sent again under the same ID until it has been answered.
    std::optional<calls::ChangeTitleData> change_;
    bool underWay_ = false;
};

}  // namespace qs
