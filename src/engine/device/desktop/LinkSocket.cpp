#include "engine/device/desktop/LinkSocket.h"

#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "engine/device/DeepLinks.h"

namespace qs {
namespace {

FileHandle OpenFolder(const std::filesystem::path& path) {
    return FileHandle(open(path.c_str(), O_DIRECTORY | O_CLOEXEC));
}

FileHandle OpenSocket() { return FileHandle(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)); }

/// By way of the open folder, because the home's own path may be longer than an address can hold.
sockaddr_un AddressIn(const FileHandle& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    Format("/proc/self/fd/{}/links.socket", folder.Get()).copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

}  // namespace

LinkSocket::LinkSocket(const std::filesystem::path& home) : folder_(OpenFolder(home)) {
    if (flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0) return;
    const sockaddr_un address = AddressIn(folder_);
    unlink(address.sun_path);
    socket_ = OpenSocket();
    if (socket_) fchmod(socket_.Get(), 0600);
    if (!socket_ || bind(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Log::Warning("Links opened later will not reach this client: {}", std::strerror(errno));
}

bool LinkSocket::Forward(const std::filesystem::path& home, const std::vector<std::string>& links) {
    const FileHandle folder = OpenFolder(home);
    const FileHandle socket = OpenSocket();
    const sockaddr_un address = AddressIn(folder);
    if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
    for (const std::string& link : links) {
        if (send(socket.Get(), link.data(), link.size(), 0) < 0)
            throw StartupError(Format("The running client did not take the link: {}.", std::strerror(errno)));
    }
    return true;
}

void LinkSocket::PollDevices() {
    std::array<char, 4096> link;
    for (ssize_t size; socket_ && (size = recv(socket_.Get(), link.data(), link.size(), 0)) > 0;)
        Service<DeepLinks>().Deliver({link.data(), std::size_t(size)});
}

}  // namespace qs
