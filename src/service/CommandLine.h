#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace tez {

// Reads a program's command line as every Tezmind program does. --help and --version print to the standard output and
// end the program with 0, or with 1 and a line on the standard error when that output cannot be written. A wrong option
// or value, or an argument beside --help or --version that would be refused without them, prints one line to the
// standard error that names it and points to --help, and ends the program with 1; an option that is not known is named
// before one that is missing. Returns the exit status when the program is to end now.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

// For an option's check: what is wrong with a "HOST:PORT" (the host an IPv6 address in brackets, or a name or an IPv4
// address), or empty.
std::string HostAndPortProblem(const std::string& text);

}  // namespace tez
