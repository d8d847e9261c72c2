// tezmind-autoplay: plays games without a window, and says how each went.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <nlohmann/json.hpp>
#include <numeric>

#include "framework/GameManager.h"
#include "platform/device/Localisation.h"
#include "service/CommandLine.h"
#include "support/autoplay/GameRun.h"
#include "support/autoplay/Photographer.h"

namespace tez {
namespace {

using Json = nlohmann::ordered_json;

// Game, level and seed stay text until PlayAll parses them. An empty shots path means no pictures.
struct Options {
  std::string game;
  std::string level = "1";
  std::string seed = "1";
  std::string player = "sharp";
  std::string language = "en";
  bool colorblind = false;
  bool trace = false;
  std::filesystem::path shots;
};

// "7" or "1-50".
std::vector<int> ParseRange(std::string_view option, const std::string& text, int lowest, int highest) {
  // Without a dash, substr(0, npos) takes the whole text and last equals first, so "7" is the
  // range 7 to 7. With "-5" the part before the dash is empty and is refused.
  const auto dash = text.find('-');
  const auto parse = [](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole part: "7x" fails, and so does "1-5-9", whose second part is
    // "5-9". Failure and overflow both give -1, which the check below refuses because the callers'
    // lowest values are 0 or 1.
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
  };
  const int first = parse(text.substr(0, dash));
  const int last = dash == std::string::npos ? first : parse(text.substr(dash + 1));
  if (first < lowest || last < first || last > highest) {
    throw std::invalid_argument(
        fmt::format("{} takes N or A-B, from {} to {}, not '{}'", option, lowest, highest, text));
  }
  // Both ends count: "3-5" gives 3 values, 3, 4 and 5.
  std::vector<int> values(last - first + 1);
  std::iota(values.begin(), values.end(), first);
  return values;
}

std::vector<TezGameType> ParseGames(const std::string& text) {
  if (text == "all") return RegisteredGames();
  std::vector<TezGameType> games;
  // The number given is the enumerator's own value, bounded by how many live types there are.
  for (const int number : ParseRange("--game", text, 1, static_cast<int>(LiveGameTypes().size()))) {
    games.push_back(static_cast<TezGameType>(number));
  }
  return games;
}

void Print(const Json& line) { fmt::print("{}\n", line.dump()); }

Json Describe(const SeenPiece& piece) {
  // To two decimals, which keeps the trace short: 1.2345 becomes 123.45, then 123, then 1.23.
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  return {{"shape", EnumName(piece.shape)},
          {"color", EnumName(piece.color)},
          {"text", piece.text},
          {"x", rounded(piece.position.x)},
          {"y", rounded(piece.position.y)}};
}

void PrintTrace(const Screen& screen) {
  const TezGameSMController& machine = *GameManager::Instance()->GameSM();
  Json buttons = screen.buttonTexts;
  // Captions come first as plain strings, then pieces on buttons as objects, all in one array.
  for (const SeenPiece& piece : screen.buttonPieces) buttons.push_back(Describe(piece));
  Json pieces = Json::array();
  // The low threshold also lists pieces that have barely begun to fade in, which the default of
  // 0.5 would leave out just when input opens.
  for (const SeenPiece& piece : screen.Pieces(0.01f)) pieces.push_back(Describe(piece));
  Print({{"question", machine.QuestionNumber()},
         {"step", machine.QuestionStep()},
         {"instruction", screen.instruction},
         {"buttons", buttons},
         {"pieces", pieces}});
}

bool Play(const Options& options, const GameSetup& setup) {
  const bool isSharp = options.player == "sharp";
  GameRun run(setup, options.shots.empty() ? GameRun::Start::WithoutWindow : GameRun::Start::ByCaller);
  std::optional<Photographer> photographer;
  // Declared after the run that it refers to, so it is destroyed first.
  if (!options.shots.empty()) photographer.emplace(run, options.shots);
  run.Seat(isSharp ? GameRun::Player::Sharp : GameRun::Player::Random);

  bool wasOpen = false;
  run.PlayToEnd([&] {
    // Prints on the change from closed to open only. Without wasOpen, the same screen would be
    // printed again at every call while input stays open.
    if (options.trace && run.screen.isInputOpen && !wasOpen) PrintTrace(run.screen);
    wasOpen = run.screen.isInputOpen;
    if (photographer) photographer->AfterFrame();
  });

  // Printed whether or not the run had faults; those go to the standard error, so the standard
  // output holds nothing but JSON lines.
  Print({{"game", static_cast<int>(setup.game)},
         {"level", setup.level},
         {"seed", setup.seed},
         {"questions", run.screen.marks.size()},
         {"correct", run.Correct()},
         {"score", run.screen.score},
         {"endLevel", run.StoredLevel()},
         {"ended", run.ended}});

  std::vector<std::string> faults = run.log.Errors();
  if (!run.ended) faults.emplace_back("the game did not end");
  // Only the sharp player has to get every question right; the random one may lose and still pass.
  // The signed size keeps the comparison with Correct() from mixing signs.
  if (isSharp && run.Correct() < std::ssize(run.screen.marks)) faults.emplace_back("the sharp player lost a question");
  for (const std::string& fault : faults) {
    fmt::print(stderr, "game {} level {} seed {}: {}\n", static_cast<int>(setup.game), setup.level, setup.seed, fault);
  }
  return faults.empty();
}

bool PlayAll(const Options& options) {
  // All three ranges are parsed before the first game, so a mistake in any of them throws before
  // anything is played.
  const auto games = ParseGames(options.game);
  const auto levels = ParseRange("--level", options.level, 1, 100);
  const auto seeds = ParseRange("--seed", options.seed, 0, 1'000'000);
  bool allWell = true;
  for (const TezGameType game : games) {
    for (const int level : levels) {
      for (const int seed : seeds) {
        // With &= Play runs even after an earlier failure, so one bad run does not hide the
        // others; && would skip them.
        allWell &= Play(options, {game, level, static_cast<std::uint64_t>(seed), options.colorblind, options.language});
      }
    }
  }
  return allWell;
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  // Gathered before the options are declared, because --language accepts only these codes.
  std::vector<std::string> languages;
  for (const tez::Language& language : tez::Localisation::Languages()) languages.emplace_back(language.code);

  tez::Options options;
  CLI::App app("Plays Tezmind's games on a stepped clock and prints one JSON line for each.", "tezmind-autoplay");
  app.add_option("--game", options.game, "N, A-B or all")->required();
  app.add_option("--level", options.level, "L or A-B")->capture_default_str();
  app.add_option("--seed", options.seed, "S or A-B")->capture_default_str();
  app.add_option("--player", options.player)->check(CLI::IsMember({"sharp", "random"}))->capture_default_str();
  app.add_option("--language", options.language)->check(CLI::IsMember(languages))->capture_default_str();
  app.add_flag("--colorblind", options.colorblind, "Use the colour-blind display");
  app.add_flag("--trace", options.trace, "Also print what is on the screen whenever input opens");
  app.add_option("--shots", options.shots, "Save pictures of the real screen in this directory");

  // A lost game ends with 1, so that a wrong command line ends with 2.
  if (const auto status = tez::ParseCommandLine(app, argc, argv)) return *status == 0 ? 0 : 2;
  // The exit code is 0 if every run went well, 1 if at least one had a fault, and 2 if something
  // threw, such as a range out of bounds.
  try {
    return tez::PlayAll(options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tezmind-autoplay: {}\n", error.what());
    return 2;
  }
}
