#pragma once

#include <filesystem>
#include <string>

namespace tez {

enum class StorageProblem { SetAside, Unwritable, Unreadable };

// Logs the problem and shows it to the player, unless they have been told already in this run. Main thread only.
void TellPlayer(StorageProblem problem, const std::filesystem::path& where, const std::string& reason);

}  // namespace tez
