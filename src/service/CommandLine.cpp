#include "service/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "service/Version.h"

namespace tez {
namespace {

std::string Unexpected(const std::string& argument) {
  if (!argument.starts_with("-")) return "unexpected argument '" + argument + "'";
  return "unknown option " + argument.substr(0, argument.find('='));
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  app.set_version_flag("--version", app.get_name() + " " + kVersionText, "Print the version and end");
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    // The options are checked only once all are read, the missing ones first: an unknown one explains those better.
    const std::vector<std::string> unknown = app.remaining();
    const std::string problem = unknown.empty() ? error.what() : Unexpected(unknown.front());
    const std::string name = app.get_name();
    std::fprintf(stderr, "%s: %s. Try '%s --help'.\n", name.c_str(), problem.c_str(), name.c_str());
    return EXIT_FAILURE;
  }
}

}  // namespace tez
