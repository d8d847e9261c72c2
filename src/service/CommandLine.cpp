#include "service/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>

#include "service/Version.h"

namespace tez {
namespace {

std::string Unexpected(const std::string& argument) {
  if (!argument.starts_with("-")) return "unexpected argument '" + argument + "'";
  return "unknown option " + argument.substr(0, argument.find('='));
}

int Refuse(const CLI::App& app, const std::string& problem) {
  const std::string name = app.get_name();
  std::fprintf(stderr, "%s: %s. Try '%s --help'.\n", name.c_str(), problem.c_str(), name.c_str());
  return EXIT_FAILURE;
}

// The help or the version, which the caller asked for: a full disk or a closed pipe does not hide that it was lost.
int Print(const CLI::App& app, const CLI::Success& done) {
  std::ostringstream text;
  std::ostringstream unused;
  const int status = app.exit(done, text, unused);
  const std::string printed = text.str();
  if (std::fwrite(printed.data(), 1, printed.size(), stdout) == printed.size() && std::fflush(stdout) == 0) {
    return status;
  }
  const std::string reason = std::strerror(errno);
  std::fprintf(stderr, "%s: cannot write to the standard output: %s\n", app.get_name().c_str(), reason.c_str());
  return EXIT_FAILURE;
}

}  // namespace

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  app.set_version_flag("--version", app.get_name() + " " + kVersionText, "Print the version and end");
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& done) {
    // Asked for beside arguments that would be refused without it.
    if (const std::vector<std::string> stray = app.remaining(); !stray.empty())
      return Refuse(app, Unexpected(stray.front()));
    return Print(app, done);
  } catch (const CLI::ParseError& error) {
    // The options are checked only once all are read, the missing ones first: an unknown one explains those better.
    const std::vector<std::string> unknown = app.remaining();
    return Refuse(app, unknown.empty() ? error.what() : Unexpected(unknown.front()));
  }
}

std::optional<HostAndPort> ReadHostAndPort(const std::string& text) {
  std::smatch parts;
  if (!std::regex_match(text, parts, std::regex(R"((\[(.+)\]|[^:]+):(\d+))"))) return std::nullopt;
  HostAndPort read{.host = parts[2].matched ? parts[2] : parts[1], .name = parts[1], .digits = parts[3]};
  const auto [end, error] = std::from_chars(read.digits.data(), read.digits.data() + read.digits.size(), read.port);
  if (error != std::errc() || end != read.digits.data() + read.digits.size() || read.port > 65535) read.port = -1;
  return read;
}

std::string HostAndPortProblem(const std::string& text) {
  const std::optional<HostAndPort> read = ReadHostAndPort(text);
  if (!read) return "must be HOST:PORT";
  if (read->port < 0) return "the port " + read->digits + " is out of range (0 to 65535)";
  return "";
}

}  // namespace tez
