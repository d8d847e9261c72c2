// tezmind-server-bench: measures the account server on loopback, with players that each have an address of their own.

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <barrier>
#include <csignal>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "Figures.h"

namespace tez {
namespace {

using nlohmann::json;

constexpr int kClientCounts[] = {1, 16, 64};
// About what the game stores for a year of scores.
constexpr std::size_t kEntityBytes = 16 << 10;

// The server in a scratch directory, for as long as this lives.
class Server {
 public:
  Server(const std::string& program, const std::filesystem::path& directory) {
    std::vector<std::string> words = {program, "--data-dir", directory, "--listen", "127.0.0.1:0"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server");
    process = fork();
    if (process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      const int silence = open("/dev/null", O_WRONLY);
      dup2(silence, STDERR_FILENO);
      execv(arguments[0], arguments.data());
      _exit(127);
    }
    close(output[1]);
    std::string greeting;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) greeting += c;
    close(output[0]);
    if (!greeting.starts_with("Listening on ")) throw std::runtime_error(program + " did not start");
    url = greeting.substr(greeting.rfind(' ') + 1);
  }
  Server(const Server&) = delete;
  ~Server() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }

  std::string url;

 private:
  pid_t process = 0;
};

// One player on a connection of its own, from 127.0.1.<number>.
class Player {
 public:
  Player(const std::string& url, int number)
      : url(url), transfer(curl_easy_init(), curl_easy_cleanup), email(fmt::format("player{}@example.org", number)) {
    if (!transfer) throw std::runtime_error("libcurl cannot start");
    curl_easy_setopt(transfer.get(), CURLOPT_INTERFACE, fmt::format("host!127.0.1.{}", number + 1).c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply);
  }

  void SignUp() { Authenticate(true); }
  void SignIn() { Authenticate(false); }

  void Store() {
    const json data =
        Post("entity/store", {{"entityId", "scores"},
                              {"entityType", "Scores"},
                              {"version", version},
                              {"data", {{"rows", std::string(kEntityBytes, 'x') + std::to_string(version)}}}});
    version = data["version"];
  }

 private:
  void Authenticate(bool create) {
    const json data =
        Post("authenticate/email", {{"email", email}, {"password", "correct horse"}, {"forceCreate", create}});
    session = data["sessionId"];
  }

  static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(bytes, count);
    return count;
  }

  json Post(const std::string& operation, const json& arguments) {
    const std::string body = arguments.dump();
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"),
                          ("Authorization: Bearer " + session).c_str()),
        curl_slist_free_all);
    reply.clear();
    curl_easy_setopt(transfer.get(), CURLOPT_URL, (url + "/v1/" + operation).c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    if (const CURLcode result = curl_easy_perform(transfer.get()); result != CURLE_OK) {
      throw std::runtime_error(fmt::format("{}: {}", operation, curl_easy_strerror(result)));
    }
    const json answer = json::parse(reply, nullptr, false);
    if (!answer.contains("data")) throw std::runtime_error(fmt::format("{} was refused: {}", operation, reply));
    return answer["data"];
  }

  const std::string url;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer;
  const std::string email;
  std::string session;
  std::int64_t version = 0;
  std::string reply;
};

// Every player repeats `work` for the same stretch of time, all starting together.
void Measure(std::string_view name, std::vector<std::unique_ptr<Player>>& players, std::chrono::seconds stretch,
             void (Player::*work)()) {
  std::vector<std::vector<double>> latencies(players.size());
  std::barrier start(static_cast<std::ptrdiff_t>(players.size()) + 1);
  std::vector<std::string> failures(players.size());
  Instant end;
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < players.size(); ++i) {
      threads.emplace_back([&, i] {
        start.arrive_and_wait();
        try {
          while (Now() < end) {
            const Instant begun = Now();
            (players[i].get()->*work)();
            latencies[i].push_back(MillisecondsSince(begun));
          }
        } catch (const std::exception& failure) {
          failures[i] = failure.what();
        }
      });
    }
    end = Now() + stretch;
    start.arrive_and_wait();
  }
  for (const std::string& failure : failures) {
    if (!failure.empty()) throw std::runtime_error(failure);
  }
  std::vector<double> all;
  for (const auto& samples : latencies) all.insert(all.end(), samples.begin(), samples.end());
  const double seconds = std::chrono::duration<double>(stretch).count();
  const std::string prefix = fmt::format("{}_{}", name, players.size());
  Report(prefix + "_rate", static_cast<double>(all.size()) / seconds, "per_s");
  Report(prefix + "_p50", Percentile(all, 50), "ms");
  Report(prefix + "_p99", Percentile(all, 99), "ms");
}

int Run(int argc, char** argv) {
  CLI::App command(
      "Measures tezmind-server on loopback and prints lines of 'name value unit': sign-ins and entity stores per "
      "second, with the median and 99th percentile of their latency, at 1, 16 and 64 players at once. Each player "
      "has an account and an address of its own. It takes about half a minute.",
      "tezmind-server-bench");
  std::string program = TEZ_SERVER_PROGRAM;
  int seconds = 3;
  command.add_option("--server", program, "The server program to measure")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  command.add_option("--seconds", seconds, "How long each line is measured")
      ->check(CLI::Range(1, 600))
      ->capture_default_str();
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& problem) {
    return command.exit(problem);
  }

#ifndef NDEBUG
  fmt::print(stderr, "tezmind-server-bench: the figures of a debug build mean nothing\n");
#endif
  curl_global_init(CURL_GLOBAL_DEFAULT);
  std::signal(SIGPIPE, SIG_IGN);
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / fmt::format("tezmind-server-bench-{}", getpid());
  const auto cleanUp = std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)>(
      &scratch, [](const std::filesystem::path* path) { std::filesystem::remove_all(*path); });
  const Server server(program, scratch);

  std::vector<std::unique_ptr<Player>> everyone;
  for (int number = 0; number < kClientCounts[std::size(kClientCounts) - 1]; ++number) {
    everyone.push_back(std::make_unique<Player>(server.url, number));
    everyone.back()->SignUp();
  }
  for (const int count : kClientCounts) {
    std::vector<std::unique_ptr<Player>> players(std::make_move_iterator(everyone.begin()),
                                                 std::make_move_iterator(everyone.begin() + count));
    Measure("sign_in", players, std::chrono::seconds(seconds), &Player::SignIn);
    Measure("entity_store", players, std::chrono::seconds(seconds), &Player::Store);
    std::ranges::move(players, everyone.begin());
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tez

int main(int argc, char** argv) {
  try {
    return tez::Run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "tezmind-server-bench: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
