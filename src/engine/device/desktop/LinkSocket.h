#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/device/FileHandle.h"

namespace qs {

/// A socket in the client's home, through which later starts hand their deep links to the first. Only the
/// same user may write to it.
class LinkSocket : public System {
public:
    /// Stays idle when another client already listens in that home.
    explicit LinkSocket(const std::filesystem::path& home);

    /// False when no client listens there.
    static bool Forward(const std::filesystem::path& home, const std::vector<std::string>& links);

private:
    void PollDevices() override;

    FileHandle folder_;  ///< Locked for as long as this client listens; a crash unlocks it too.
    FileHandle socket_;
};

}  // namespace qs
