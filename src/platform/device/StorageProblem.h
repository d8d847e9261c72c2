#pragma once

#include <filesystem>
#include <string>

namespace tez {

// KeptInKeyring: the desktop's keyring kept a secret that it was asked to delete.
enum class StorageProblem { SetAside, Unwritable, Unreadable, KeptInKeyring };

// Logs the problem and shows it to the player, unless they have been told already in this run. Main thread only.
void TellPlayer(StorageProblem problem, const std::filesystem::path& where, const std::string& reason);

}  // namespace tez
