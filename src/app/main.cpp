#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/database/DataServer.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DisplayCheck.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Probe.h"
#include "platform/desktop/RunningInstance.h"
#include "platform/desktop/WaylandSeat.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/Heap.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/online/Http.h"
#include "platform/qt/FontConfigReadAhead.h"
#include "platform/scene/Engine.h"
#include "platform/sound/Speaker.h"
#include "service/CommandLine.h"
#include "shell/startup/MenuFiles.h"

#ifdef TEZ_DEBUG_BUILD
#include "devtools/testing/DeveloperLaunch.h"
#endif

namespace tez {
namespace {

struct Options {
  std::filesystem::path dataDir;
  std::string server;
  std::string language;
#ifdef TEZ_DEBUG_BUILD
  DeveloperLaunch developer;
#endif
};

void Describe(CLI::App& command, Options& options) {
  std::vector<std::string> languages;
  for (const Language& language : Localisation::Languages()) languages.emplace_back(language.code);

  command.add_option("--data-dir", options.dataDir, "Where progress is kept (default: in the XDG data directory)")
      ->type_name("DIR");
  command.add_option("--server", options.server, "The account server (default: accounts stay on this computer)")
      ->type_name("URL")
      ->check([](const std::string& url) { return Http::AddressProblem(url).value_or(""); });
  command.add_option("--language", options.language, "The language of the texts (default: the system's)")
      ->check(CLI::IsMember(languages));
#ifdef TEZ_DEBUG_BUILD
  DeveloperLaunch& developer = options.developer;
  command.add_option("--scene", developer.scene, "The scene to start in, or \"list\" to name them all")
      ->type_name("NAME")
      ->check(DeveloperLaunch::SceneProblem);
  command.add_option("--scores-file", developer.scoresFile, "The scores for the scene DBTest")->type_name("FILE");
  command.add_option("--training-file", developer.trainingFile, "The training document for the scene DBTest")
      ->type_name("FILE");
#endif
}

// A second start on the same data directory shows the window of the first, and ends.
std::optional<DataDirectory> ClaimOrRaise(const std::filesystem::path& path, char** argv) {
  try {
    return std::make_optional<DataDirectory>(path);
  } catch (const DataDirectoryInUse&) {
    int argumentsForQt = 1;
    const QCoreApplication application(argumentsForQt, argv);
    if (RunningInstance::Raise(path)) return std::nullopt;
    throw;
  }
}

int Play(const Options& options, char** argv) {
  // What libraries read from the environment, set before any thread starts and may read it. Each asks a server that
  // may take the connection and never answer, for a bounded time.
  AvoidTextInputWithoutSeat();
  RequireDisplay();
  AvoidSessionBusThatDoesNotAnswer();
  // While the libraries of the window load and the window comes up: the first text would wait for it.
  const FontConfigReadAhead fonts;
  const auto directory = ClaimOrRaise(options.dataDir.empty() ? DataDirectory::Default() : options.dataDir, argv);
  if (!directory) return EXIT_SUCCESS;
  int argumentsForQt = 1;
  const QGuiApplication application(argumentsForQt, argv);
  // While the window comes up. Not before the application, whose thread must be the first to use Qt.
  Localisation::ReadAhead();
  Engine engine({.dataDir = directory->path});
  if (!options.server.empty()) Global<SiteSettings>().serverUrl = options.server;
  Desktop desktop;
  Localisation::SetLanguage(options.language.empty() ? Localisation::SystemLanguage().code : options.language);
  // The scores' file opens and is checked while the window comes up; the main tab's streak is its first use.
  DataServer::Instance();
  engine.LoadScene("TezStartup");
#ifdef TEZ_DEBUG_BUILD
  options.developer.Apply();
#endif
  return RunMainLoop(engine, kMenuFiles);
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  tez::KeepHeapCompact();
  tez::EndSignals::CatchEarly();
  // What libraries read from the environment, set before any thread starts and may read it.
  tez::Speaker::SetEnvironment();
  try {
    CLI::App command("Tezmind: a few minutes of brain training, every day.", "tezmind");
    tez::Options options;
    tez::Describe(command, options);
    if (const auto status = tez::ParseCommandLine(command, argc, argv)) return *status;
#ifdef TEZ_DEBUG_BUILD
    if (options.developer.ListScenesIfAsked()) return EXIT_SUCCESS;
#endif
    return tez::Play(options, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tezmind: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
