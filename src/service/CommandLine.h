#pragma once

#include <CLI/CLI.hpp>
#include <optional>

namespace tez {

// Reads a program's command line as every Tezmind program does. --help and --version print to the standard output and
// end the program with 0. A wrong option or value prints one line to the standard error that names it and points to
// --help, and ends the program with 1; an option that is not known is named before one that is missing. Returns the
// exit status when the program is to end now.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

}  // namespace tez
