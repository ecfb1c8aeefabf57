#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qs {

/// Where a client keeps its data: QUARRYSTONE_HOME, or quarrystone/ in the user's XDG data folder.
std::filesystem::path ClientHome();

/// The user's pictures folder.
std::filesystem::path PicturesFolder();

/// Hands the deep links among the arguments to the client that is running with that home. True when it did,
/// and this start should end.
bool ForwardLinks(const std::vector<std::string>& arguments,
                  const std::filesystem::path& home = ClientHome());

/// Gives the current peer the real storage, secure store, browser, gallery, share sheet and link receiver.
void InstallDesktopDevices(const std::filesystem::path& home = ClientHome(),
                           const std::filesystem::path& pictures = PicturesFolder());

/// All that a desktop client has: its window with GL and fonts, the devices above, the sound card and the
/// video decoder. Throws StartupError as OpenWindow does.
void OpenDesktop();

}  // namespace qs
