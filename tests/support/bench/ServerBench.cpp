// tezmind-server-bench: measures the account server on loopback, with players that each have an address of their own.

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <barrier>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "../ConnectFrom.h"
#include "Figures.h"
#include "service/CommandLine.h"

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
    port = std::stoi(url.substr(url.rfind(':') + 1));
  }
  Server(const Server&) = delete;
  ~Server() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }

  // In megabytes: what it holds now, or the most it has held since ForgetPeak.
  double Memory(const char* field = "VmRSS:") const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stod(line.substr(std::string_view(field).size())) / 1024;
    }
    throw std::runtime_error("the server's memory cannot be read");
  }
  double PeakMemory() const { return Memory("VmHWM:"); }
  void ForgetPeak() const { std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5"; }

  std::string url;
  int port = 0;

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
  const std::string& Session() const { return session; }
  // A connection of its own for every request, as a player whose last one has been closed.
  void OpenAFreshConnectionEachTime() {
    curl_easy_setopt(transfer.get(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_FORBID_REUSE, 1L);
  }

  // Nearly all that an account may hold, in four entities.
  void Fill() {
    for (int i = 0; i < 4; ++i) {
      Post("entity/store", {{"entityId", fmt::format("big{}", i)},
                            {"entityType", "Scores"},
                            {"version", 0},
                            {"data", {{"rows", std::string(120 << 10, 'x')}}}});
    }
  }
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

int Connect(const std::string& from, int port) { return ConnectFrom(from.c_str(), port); }

void SendAll(int socket, std::string_view text) {
  while (!text.empty()) {
    const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::string PostText(const std::string& operation, const std::string& body, const std::string& session = "") {
  return fmt::format(
      "POST /v1/{} HTTP/1.1\r\nHost: tezmind\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", operation,
      session, body.size(), body);
}

// Reads until the server closes the connection, or `enough` bytes, pausing between pieces as a slow reader does.
void ReadSlowly(int socket, std::size_t enough, std::chrono::milliseconds pause) {
  char piece[16 << 10];
  for (std::size_t got = 0; got < enough;) {
    pollfd watched{.fd = socket, .events = POLLIN};
    if (poll(&watched, 1, 10'000) != 1) return;
    const ssize_t more = recv(socket, piece, sizeof piece, 0);
    if (more <= 0) return;
    got += static_cast<std::size_t>(more);
    std::this_thread::sleep_for(pause);
  }
}

// Kept-alive connections from many addresses, each sending a cheap request every 8 s and reading its answer, and
// opening again when the server closes it: what it takes to fill the server's cap.
class Holders {
 public:
  Holders(int port, int addresses, int each) : port(port) {
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) held.push_back({fmt::format("127.0.3.{}", address + 1), -1});
    }
    for (auto& [from, socket] : held) Open(from, socket);
    thread = std::jthread([this](const std::stop_token& stop) { Hold(stop); });
  }

 private:
  void Open(const std::string& from, int& socket) {
    if (socket >= 0) close(socket);
    socket = Connect(from, port);
    if (socket >= 0) SendAll(socket, kCheap);
  }

  void Hold(const std::stop_token& stop) {
    auto nextRound = Now() + std::chrono::seconds(8);
    std::vector<pollfd> watched(held.size());
    while (!stop.stop_requested()) {
      for (std::size_t i = 0; i < held.size(); ++i) watched[i] = {.fd = held[i].second, .events = POLLIN};
      poll(watched.data(), watched.size(), 50);
      char answer[4096];
      for (std::size_t i = 0; i < held.size(); ++i) {
        if (watched[i].revents == 0) continue;
        if (recv(held[i].second, answer, sizeof answer, MSG_DONTWAIT) <= 0) Open(held[i].first, held[i].second);
      }
      if (Now() >= nextRound) {
        for (auto& [from, socket] : held) SendAll(socket, kCheap);
        nextRound = Now() + std::chrono::seconds(8);
      }
    }
    for (auto& [from, socket] : held) close(socket);
  }

  static constexpr std::string_view kCheap = "GET /nothing HTTP/1.1\r\nHost: tezmind\r\n\r\n";
  const int port;
  std::vector<std::pair<std::string, int>> held;
  std::jthread thread;
};

// The player's sign-ins and stores behind 1,000 held connections from 40 addresses.
void MeasureBehindHeldConnections(const Server& server, Player& player, std::chrono::seconds stretch) {
  server.ForgetPeak();
  const Holders holders(server.port, 40, 25);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  player.OpenAFreshConnectionEachTime();
  std::vector<double> signIns, stores;
  const Instant end = Now() + stretch;
  while (Now() < end) {
    Instant begun = Now();
    player.SignIn();
    signIns.push_back(MillisecondsSince(begun));
    begun = Now();
    player.Store();
    stores.push_back(MillisecondsSince(begun));
  }
  Report("held_1000_sign_in_p99", Percentile(signIns, 99), "ms");
  Report("held_1000_entity_store_p99", Percentile(stores, 99), "ms");
  Report("held_1000_peak_rss", server.PeakMemory(), "MB");
}

// Runs `flood` and reports the most memory that the server held meanwhile.
template <class Flood>
void MeasurePeak(const Server& server, std::string_view name, Flood flood) {
  server.ForgetPeak();
  flood();
  Report(fmt::format("flood_{}_peak_rss", name), server.PeakMemory(), "MB");
}

// From 10 addresses at once, 30 connections each: every one sends `body` to an operation that needs a session, and
// reads the refusal.
void FloodWith(const Server& server, const std::string& body) {
  const std::string request = PostText("user/state", body);
  std::vector<std::future<void>> senders;
  for (int address = 0; address < 10; ++address) {
    senders.push_back(std::async(std::launch::async, [&, address] {
      std::vector<int> sockets;
      for (int i = 0; i < 30; ++i) {
        sockets.push_back(Connect(fmt::format("127.0.4.{}", address + 1), server.port));
        SendAll(sockets.back(), request);
      }
      for (const int socket : sockets) {
        ReadSlowly(socket, 1, std::chrono::milliseconds(0));
        close(socket);
      }
    }));
  }
  for (auto& sender : senders) sender.get();
}

// 16 slow readers ask for the state of an account that holds all it may, again and again; 16 more ask and read
// nothing.
void FloodWithSlowReaders(const Server& server, const std::string& session, std::chrono::seconds stretch) {
  const std::string request = PostText("user/state", "{}", session);
  std::vector<int> silent;
  for (int i = 0; i < 16; ++i) {
    silent.push_back(Connect("127.0.5.1", server.port));
    SendAll(silent.back(), request);
  }
  const Instant end = Now() + stretch;
  std::vector<std::future<void>> readers;
  for (int i = 0; i < 16; ++i) {
    readers.push_back(std::async(std::launch::async, [&, i] {
      while (Now() < end) {
        const int socket = Connect(fmt::format("127.0.5.{}", 2 + i), server.port);
        SendAll(socket, request);
        ReadSlowly(socket, 512 << 10, std::chrono::milliseconds(5));
        close(socket);
      }
    }));
  }
  for (auto& reader : readers) reader.get();
  for (const int socket : silent) close(socket);
}

// A connection for every one of the cap, and a few more, from `holders`.
void AllowDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

int Run(int argc, char** argv) {
  CLI::App command(
      "Measures tezmind-server on loopback and prints lines of 'name value unit': sign-ins and entity stores per "
      "second, with the median and 99th percentile of their latency, at 1, 16 and 64 players at once. Each player "
      "has an account and an address of its own. Then one player's 99th percentile behind 1,000 held connections from "
      "40 addresses, and the server's peak memory under floods of held connections, deep JSON, crowded JSON and slow "
      "readers, and what it holds once they are over. It takes about a minute.",
      "tezmind-server-bench");
  std::string program = TEZ_SERVER_PROGRAM;
  int seconds = 3;
  command.add_option("--server", program, "The server program to measure")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  command.add_option("--seconds", seconds, "How long each line is measured")
      ->check(CLI::Range(1, 600))
      ->capture_default_str();
  if (const auto status = ParseCommandLine(command, argc, argv)) return *status;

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

  AllowDescriptors();
  MeasureBehindHeldConnections(server, *everyone.front(), std::chrono::seconds(seconds));
  MeasurePeak(server, "deep_json", [&] { FloodWith(server, std::string(1 << 20, '[')); });
  MeasurePeak(server, "crowded_json", [&] {
    std::string crowd = "{\"a\":[";
    while (crowd.size() < (1 << 20) - 8) crowd += "[],";
    FloodWith(server, crowd + "[]]}");
  });
  Player& owner = *everyone.back();
  owner.Fill();
  MeasurePeak(server, "slow_readers",
              [&] { FloodWithSlowReaders(server, owner.Session(), std::chrono::seconds(seconds)); });
  std::this_thread::sleep_for(std::chrono::seconds(3));
  Report("idle_rss_after_floods", server.Memory(), "MB");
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
