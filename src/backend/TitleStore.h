#pragma once

#include <map>

#include "backend/Calls.h"
#include "backend/Database.h"
#include "engine/core/Settings.h"

namespace qs {

/// The title-wide entries. Until an operator sets one, it reads as its file in content/title/, whose
/// demonstration event begins when the service does.
class TitleStore {
public:
    TitleStore(Database& database, const Settings& settings);

    /// Makes this process's defaults those that every other reads, the command line's among them, until the
    /// next service starts. The service calls it as it begins to listen.
    void PublishDefaults();

    calls::Entries All();

    /// Both throw for a key that the title does not have; Set also for a value that is no JSON object.
    std::string Get(const std::string& key);
    void Set(const std::string& key, const std::string& value);

    calls::Entry Change(const calls::ChangeTitleData& change);

private:
    Database& database_;
    std::map<std::string, std::string> defaults_;
};

}  // namespace qs
