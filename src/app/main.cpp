#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/DataDirectory.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/online/Http.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/MainLoop.h"
#include "platform/scene/Engine.h"

namespace tez {
namespace {

struct Options {
  std::filesystem::path dataDir;
  std::string server;
  std::string language;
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
}

int Play(const Options& options, char** argv) {
  const DataDirectory directory(options.dataDir.empty() ? DataDirectory::Default() : options.dataDir);
  int argumentsForQt = 1;
  const QGuiApplication application(argumentsForQt, argv);
  Engine engine({.dataDir = directory.path});
  if (!options.server.empty()) Global<SiteSettings>().serverUrl = options.server;
  Desktop desktop;
  Localisation::SetLanguage(options.language.empty() ? Localisation::SystemLanguage().code : options.language);
  engine.LoadScene("TezStartup");
  return RunMainLoop(engine);
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  try {
    CLI::App command("Tezmind: a few minutes of brain training, every day.", "tezmind");
    tez::Options options;
    tez::Describe(command, options);
    try {
      command.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
      return command.exit(help);
    }
    return tez::Play(options, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tezmind: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
