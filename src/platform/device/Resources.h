#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files of assets/, compiled into the program. Paths are relative to that folder, as "texts/shapes.json".
namespace tez::Resources {

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
// The paths of all files below the folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace tez::Resources
