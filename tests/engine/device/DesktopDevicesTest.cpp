/*
 * Runs the desktop versions of storage, preferences, secrets, links, gallery, browser and sharing
 * against real files in a temporary folder. A restart is played by letting one Start go out of
 * scope and building another with the same home, so that what the second one sees must have come
 * from disk. Answers that come later are awaited by stepping the peer. Environment variables steer
 * the code away from the real keyring and towards a handler script written by the test.
 */
#include "engine/core/Paths.h"
#include "engine/device/Browser.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/Gallery.h"
#include "engine/device/Preferences.h"
#include "engine/device/SecureStore.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/Storage.h"
#include "engine/device/desktop/DesktopDevices.h"
#include "engine/web/Pending.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// One start of a client, current while it lives.
struct Start : TestPeer {
    Start(const fs::path& home, std::vector<std::string> arguments = {})
        : TestPeer("client", std::move(arguments)) {
        InstallDesktopDevices(home, home / "pictures");
    }

    SecureStore::Secret Secret(const std::string& key) {
        // Read answers through a receiver, maybe frames later, so the peer is stepped until the
        // answer is there. A key without a secret gives nullopt.
        Pending<SecureStore::Secret> secret;
        SecureStore::Get().Read(key, secret.Receiver());
        EXPECT_TRUE(Await([&] { return secret.IsDone(); }));
        return secret.Result();
    }

    // Returns the error text, which is empty when the picture was saved.
    std::string SavePicture(const std::string& name, const std::string& bytes) {
        Pending<std::string> error;
        Gallery::Get().Save(name, bytes, error.Receiver<const std::string&>());
        EXPECT_TRUE(Await([&] { return error.IsDone(); }));
        return error.Result();
    }

    // Members are initialized before the constructor's body runs, so this peer is already current
    // when the devices are installed, and it stays so until the Start is destroyed.
    Scope scope{*this};
};

struct DesktopDevices : testing::Test, Object {
    // A bus that is not there keeps the tests out of the developer's keyring.
    DesktopDevices() { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1); }

    TempFolder folder;
    const fs::path home = folder.path / std::string(120, 'h');  // Longer than a socket's address.
};

TEST_F(DesktopDevices, WhatWasStoredIsThereAfterARestartAndNoSecretIsInTheClear) {
    std::string id;
    {
        // The inner block ends this client before the files are looked at and the next one starts.
        Start first(home);
        id = Storage::Get().DeviceId();
        for (int i = 0; i <= 20; ++i) Preferences::SetInt("count", i);
        Preferences::SetText("gone", "soon");
        Preferences::Remove("gone");
        // A key that would climb out of the folder if it were used as a path; it must still be
        // found again under the same name.
        SecureStore::Get().Write("../login", "hunter2");
        SecureStore::Get().Write("old", "x");
        SecureStore::Get().Remove("old");
    }
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_THAT(ReadFile(entry).value(), Not(HasSubstr("hunter2")));
        // Readable and writable by the owner, with nothing for group or others.
        EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry;
    }
    // Another home is another device. This temporary client is gone at the end of the statement,
    // before the second one starts.
    EXPECT_NE(Start(folder.path / "other").Do([] { return Storage::Get().DeviceId(); }), id);

    Start second(home);
    EXPECT_EQ(Storage::Get().DeviceId(), id);
    EXPECT_EQ(Preferences::Int("count"), 20);
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(second.Secret("../login"), "hunter2");
    EXPECT_EQ(second.Secret("old"), std::nullopt);
}

TEST_F(DesktopDevices, DamagedFilesReadAsAbsent) {
    // JSON that breaks off in the middle: the caller's default of 7 has to come back, not an
    // error.
    WriteFile(home / "preferences.json", "{\"count\": ");
    WriteFile(home / "secrets/login.secret", std::string(60, 'x'));
    Start start(home);
    EXPECT_EQ(Preferences::Int("count", 7), 7);
    EXPECT_EQ(start.Secret("login"), std::nullopt);
}

TEST_F(DesktopDevices, ALinkReachesTheRunningClientOfTheSameHome) {
    const std::vector<std::string> arguments{"-kiosk", "quarrystone://redeem?coffee"};
    {
        Start running(home, {"quarrystone://item?hat"});
        // Asking for the service creates it, and three frames pass with nobody listening. The link
        // from the command line must still reach the listener that joins afterwards.
        Service<DeepLinks>();
        running.Frame(3);
        std::vector<std::string> links;
        Service<DeepLinks>().OnLinkOpened.Join(*this,
                                               [&](const std::string& link) { links.push_back(link); });

        Start(home).Frame();  // One more client must not take the socket over.
        // False for arguments without a link and for a home where no client runs. Only a true
        // result means that a running client has taken the link.
        EXPECT_FALSE(ForwardLinks({"-kiosk"}, home));
        EXPECT_FALSE(ForwardLinks(arguments, folder.path / "other"));
        EXPECT_TRUE(ForwardLinks(arguments, home));
        running.Frame();
        EXPECT_THAT(links, ElementsAre("quarrystone://item?hat", "quarrystone://redeem?coffee"));
    }
    EXPECT_FALSE(ForwardLinks(arguments, home));
    // The earlier client's socket must not keep a new one from listening at the same place.
    const Start again(home);
    EXPECT_TRUE(ForwardLinks(arguments, home));
}

TEST_F(DesktopDevices, TheGalleryKeepsEveryPictureAndReportsFailure) {
    Start start(home);
    // A plain file where the folder belongs makes the save fail until it is removed below.
    WriteFile(home / "pictures", "a file in the folder's place");
    EXPECT_NE(start.SavePicture("album/a.jpg", "one"), "");
    fs::remove(home / "pictures");
    EXPECT_EQ(start.SavePicture("album/a.jpg", "one"), "");
    // Folders in the name are dropped, so this is a.jpg again. That name is taken, and the picture
    // becomes a-2.jpg beside the first.
    EXPECT_EQ(start.SavePicture("../a.jpg", "two"), "");
    EXPECT_EQ(ReadFile(home / "pictures/a.jpg"), "one");
    EXPECT_EQ(ReadFile(home / "pictures/a-2.jpg"), "two");
}

TEST_F(DesktopDevices, TheHandlerGetsOnlyWebLinksAndSharedFilesAndNoShellReadsThem) {
    const fs::path handler = folder.path / "xdg-open";
    // Stands in for the system's opener: it appends a file's content, or the argument itself if
    // that is no file, to a log next to the script.
    WriteFile(handler, "#!/bin/sh\nif [ -f \"$1\" ]; then cat \"$1\"; else echo \"$1\"; fi >>\"$0.log\"\n");
    fs::permissions(handler, fs::perms::owner_all);
    // Put in front, so that this script is found before an installed one.
    setenv("PATH", (folder.path.string() + ":" + std::getenv("PATH")).c_str(), 1);
    Start start(home);
    const auto handled = [&](std::string text) {
        // Compares the whole log, which keeps growing; the last check therefore repeats the line
        // of the first link.
        return start.Await([&] { return ReadFile(handler.string() + ".log") == text; });
    };

    EXPECT_FALSE(Browser::Get().Open("file:///etc/passwd"));
    // A shell would replace $(id) and `id` by a command's output and stop at the semicolon. The
    // log must show the address unchanged.
    EXPECT_TRUE(Browser::Get().Open("https://larkmoor.example/?a=$(id)&b=`id`;"));
    ASSERT_TRUE(handled("https://larkmoor.example/?a=$(id)&b=`id`;\n"));

    Storage::Get().SaveFile("photo.jpg", "pixels");
    ShareSheet::Get().Share({.fileName = "photo.jpg"});
    EXPECT_TRUE(handled("https://larkmoor.example/?a=$(id)&b=`id`;\npixels"));
}

}  // namespace
}  // namespace qs
