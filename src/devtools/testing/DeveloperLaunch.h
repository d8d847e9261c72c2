#pragma once

#include <filesystem>
#include <string>

namespace tez {

// What the command line of a debug build can ask for besides the player's options.
struct DeveloperLaunch {
  // Why that is no value for `scene`; empty when it is one.
  static std::string SceneProblem(const std::string& name);

  // Prints the names of the scenes when `scene` is "list". Needs no engine.
  bool ListScenesIfAsked() const;
  // Hands the files to the database tool, and puts the scene, if there is one, in the place of the start-up scene.
  void Apply() const;

  std::string scene;
  std::filesystem::path scoresFile;
  std::filesystem::path trainingFile;
};

}  // namespace tez
