#include "engine/device/desktop/DesktopDevices.h"

#include <glib.h>

#include "engine/audio/desktop/OpenSound.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Peer.h"
#include "engine/device/Browser.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/FolderStorage.h"
#include "engine/device/Gallery.h"
#include "engine/device/Process.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/desktop/DesktopSecureStore.h"
#include "engine/device/desktop/LinkSocket.h"
#include "engine/device/desktop/OpenWindow.h"
#include "engine/video/desktop/OpenVideo.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

/// The target is a web address or an absolute path, so it cannot pass as an option.
bool OpenWithHandler(const std::string& target) { return Launch({"xdg-open", target}); }

class DesktopBrowser : public Browser {
    bool Show(const std::string& url) override { return OpenWithHandler(url); }
};

class PicturesGallery : public Gallery {
public:
    explicit PicturesGallery(fs::path folder) : folder_(std::move(folder)) {}

    void Save(const std::string& name, std::string jpeg, Callback<const std::string&> done) override {
        const auto error = std::make_shared<std::string>();
        const auto save = [error, path = folder_ / fs::path(name).filename(), jpeg = std::move(jpeg)] {
            try {
                WriteFile(FreeName(path), jpeg);
            } catch (const std::exception& failure) {
                *error = failure.what();
            }
        };
        disk_.Run(save, {done.Life(), [done, error] { done(*error); }});
    }

private:
    /// A picture that is already there is never replaced.
    static fs::path FreeName(const fs::path& wanted) {
        fs::path path = wanted;
        for (int copy = 2; fs::exists(path); ++copy)
            path.replace_filename(
                Format("{}-{}{}", wanted.stem().string(), copy, wanted.extension().string()));
        return path;
    }

    fs::path folder_;
    WorkQueue disk_;
};

/// A desktop's handler takes a file and nothing else, so the message and subject stay behind.
class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(std::shared_ptr<FolderStorage> storage) : storage_(std::move(storage)) {}

    void Share(Item item) override {
        // One name for every picture that is handed over, since nobody will come back to delete it.
        const std::string name = item.jpeg.empty() ? item.fileName : "shared.jpg";
        if (!item.jpeg.empty()) storage_->SaveFile(name, std::move(item.jpeg));
        storage_->AfterWrites([path = storage_->PathOf(name).string()] {
            if (!OpenWithHandler(path)) Log::Warning("No program could be started for {}", path);
        });
    }

private:
    std::shared_ptr<FolderStorage> storage_;
};

}  // namespace

fs::path ClientHome() {
    const char* chosen = std::getenv("QUARRYSTONE_HOME");
    return chosen && *chosen ? chosen : fs::path(g_get_user_data_dir()) / "quarrystone";
}

fs::path PicturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return chosen ? chosen : fs::path(g_get_home_dir()) / "Pictures";
}

bool ForwardLinks(const std::vector<std::string>& arguments, const fs::path& home) {
    const std::vector<std::string> links = DeepLinks::Among(arguments);
    return !links.empty() && LinkSocket::Forward(home, links);
}

void InstallDesktopDevices(const fs::path& home, const fs::path& pictures) {
    Peer& peer = Peer::Current();
    const auto storage = std::make_shared<FolderStorage>(home);
    peer.Install<Storage>(storage);
    peer.Install<SecureStore>(std::make_shared<DesktopSecureStore>(home));
    peer.Install<Browser>(std::make_shared<DesktopBrowser>());
    peer.Install<Gallery>(std::make_shared<PicturesGallery>(pictures));
    peer.Install<ShareSheet>(std::make_shared<DesktopShareSheet>(storage));
    peer.Install<LinkSocket>(std::make_shared<LinkSocket>(home));
}

void OpenDesktop() {
    OpenWindow();
    InstallDesktopDevices();
    OpenSound();
    OpenVideo();
}

}  // namespace qs
