#pragma once
// Puts the online layer in place for one run of the game: the cloud
// database, the game-services sign-in, the downloads, the remote
// configuration, the ads, analytics, attribution and reminders, each chosen
// by its settings. Install once after the engine is made and the scenes are
// registered; Uninstall before the engine goes, which restores the
// stand-ins the other layers fall back to.

namespace lw {

void InstallOnlineServices();
void UninstallOnlineServices();

// The halves of the above, each owned by its own part of the layer.
void InstallCloudServices();
void UninstallCloudServices();
void InstallAdsServices();
void UninstallAdsServices();

} // namespace lw
