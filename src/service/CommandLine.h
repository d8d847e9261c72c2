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

// A "HOST:PORT" as written: the host without the brackets of an IPv6 address, the host as written, and the port,
// which is -1 when its digits are out of range (0 to 65535). Nothing when the text is not of that form.
struct HostAndPort {
  std::string host;
  int port = 0;
  std::string name;
  std::string digits;
};
std::optional<HostAndPort> ReadHostAndPort(const std::string& text);

// For an option's check: what is wrong with a "HOST:PORT" (the host an IPv6 address in brackets, or a name or an IPv4
// address), or empty.
std::string HostAndPortProblem(const std::string& text);

}  // namespace tez
