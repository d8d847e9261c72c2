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
#include <unordered_map>

#include "../ConnectFrom.h"
#include "../TestCertificate.h"
#include "../TlsClient.h"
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
  Server(const std::string& program, const std::filesystem::path& directory,
         const std::vector<std::string>& options = {}) {
    std::vector<std::string> words = {program, "--data-dir", directory, "--listen", "127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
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
  // Until it holds no more than a few connections, or for at most 15 s: what one attack left behind is not the next
  // one's.
  void AwaitQuiet() const {
    const std::filesystem::path descriptors = fmt::format("/proc/{}/fd", process);
    for (const Instant giveUp = Now() + std::chrono::seconds(15); Now() < giveUp;) {
      const auto open = std::distance(std::filesystem::directory_iterator(descriptors), {});
      if (open <= 32) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  // Each worker keeps its hashing memory for a quarter of a second after its last hash: that of the lines before goes
  // first, so that a line counts what its own flood makes the server hold.
  void ForgetPeak() const {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5";
  }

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
    // The benchmark's own certificate, made for the run.
    curl_easy_setopt(transfer.get(), CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(transfer.get(), CURLOPT_SSL_VERIFYHOST, 0L);
  }

  void SignUp() { Authenticate(true); }
  // Signs in as a device that keeps a secret of its own, which its later sign-ins carry.
  void EnrolDevice() {
    deviceSecret = Post("authenticate/email", {{"email", email}, {"password", "correct horse"}, {"deviceSecret", ""}})
                       .value("deviceSecret", "");
    if (deviceSecret.empty()) throw std::runtime_error("the device was given no secret");
  }
  const std::string& Session() const { return session; }
  const std::string& Email() const { return email; }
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
    json arguments = {{"email", email}, {"password", "correct horse"}, {"forceCreate", create}};
    if (!deviceSecret.empty()) arguments["deviceSecret"] = deviceSecret;
    session = Post("authenticate/email", arguments)["sessionId"];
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
  std::string deviceSecret;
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

// One request on a connection of its own from that address, and the JSON of its answer: null when none has come in
// 30 s.
json Ask(int port, const std::string& from, const std::string& operation, const json& arguments,
         const std::string& session = "") {
  const int socket = Connect(from, port);
  if (socket < 0) return nullptr;
  const std::string body = arguments.dump();
  SendAll(socket, fmt::format("POST /v1/{} HTTP/1.1\r\nHost: tez\r\nConnection: close\r\nAuthorization: Bearer {}\r\n"
                              "Content-Length: {}\r\n\r\n{}",
                              operation, session, body.size(), body));
  std::string reply;
  char piece[16 << 10];
  for (pollfd watched{.fd = socket, .events = POLLIN}; poll(&watched, 1, 30'000) == 1;) {
    const ssize_t got = recv(socket, piece, sizeof piece, 0);
    if (got <= 0) break;
    reply.append(piece, static_cast<std::size_t>(got));
  }
  close(socket);
  const std::size_t head = reply.find("\r\n\r\n");
  return head == std::string::npos ? json() : json::parse(reply.substr(head + 4), nullptr, false);
}

// Kept-alive connections from many addresses, each sending a cheap request every 8 s and reading its answer, and
// opening again when the server closes it: what it takes to fill the server's cap.
class Holders {
 public:
  Holders(int port, int addresses, int each, int block = 3) : port(port) {
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) held.push_back({fmt::format("127.0.{}.{}", block, address + 1), -1});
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

// Many connections from `addresses` senders of 127.0.<block>.N, `each` from each, that a flood keeps busy: `Begin`
// opens one and sends what it will, `Heard` reads what comes and says whether to go on. A connection that the server
// closes is opened again. `Tick` runs for each connection every `interval`.
class Crowd {
 public:
  struct Member {
    std::string from;
    int socket = -1;
  };

  Crowd(int port, int block, int addresses, int each) : port(port) {
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) members.push_back({fmt::format("127.0.{}.{}", block, address + 1)});
    }
  }

  template <class Begin, class Heard, class Tick>
  void Run(const std::stop_token& stop, Begin begin, Heard heard, Tick tick,
           std::chrono::milliseconds interval = std::chrono::seconds(1)) {
    for (Member& member : members) Open(member, begin);
    std::vector<pollfd> watched(members.size());
    auto nextTick = Now();
    while (!stop.stop_requested()) {
      for (std::size_t i = 0; i < members.size(); ++i) watched[i] = {.fd = members[i].socket, .events = POLLIN};
      poll(watched.data(), watched.size(), 20);
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].socket < 0) {
          Open(members[i], begin);
          continue;
        }
        if (watched[i].revents == 0) continue;
        char answer[64 << 10];
        const ssize_t got = recv(members[i].socket, answer, sizeof answer, MSG_DONTWAIT);
        if (got <= 0 || !heard(members[i], std::string_view(answer, static_cast<std::size_t>(got)))) {
          Open(members[i], begin);
        }
      }
      if (Now() >= nextTick) {
        for (Member& member : members) {
          if (member.socket >= 0) tick(member);
        }
        nextTick = Now() + interval;
      }
    }
    for (Member& member : members) close(member.socket);
  }

 private:
  template <class Begin>
  void Open(Member& member, Begin& begin) {
    if (member.socket >= 0) close(member.socket);
    member.socket = Connect(member.from, port);
    if (member.socket >= 0) begin(member);
  }

  const int port;
  std::vector<Member> members;
};

// Times one of the player's requests into `into`: one that fails counts as the client's 30 s, and is said under the
// line's name.
void Timed(std::vector<double>& into, Player& player, void (Player::*request)(), std::string_view line,
           std::string_view what) {
  const Instant begun = Now();
  try {
    (player.*request)();
    into.push_back(MillisecondsSince(begun));
  } catch (const std::exception& failure) {
    into.push_back(30'000);
    fmt::print(stderr, "{}: {} failed: {}\n", line, what, failure.what());
  }
}

// The owner's sign-ins, every half a second on a connection of its own, while `flood` runs on a thread of its own:
// their 99th percentile (a refused one counts as the client's 30 s) and the most the server held meanwhile.
// When not empty, the name of the one flood to measure.
std::string onlyFlood;

template <class Flood>
void MeasureBehind(const Server& server, Player& owner, std::string_view name, std::chrono::seconds stretch,
                   Flood flood) {
  if (!onlyFlood.empty() && name != onlyFlood) return;
  server.ForgetPeak();
  std::jthread attacker([&](const std::stop_token& stop) { flood(stop); });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::vector<double> signIns;
  for (const Instant end = Now() + stretch; Now() < end;) {
    const Instant begun = Now();
    Timed(signIns, owner, &Player::SignIn, fmt::format("flood_{}", name), "the player's sign-in");
    std::this_thread::sleep_until(begun + std::chrono::milliseconds(500));
  }
  attacker.request_stop();
  attacker.join();
  Report(fmt::format("flood_{}_sign_in_p99", name), Percentile(signIns, 99), "ms");
  Report(fmt::format("flood_{}_peak_rss", name), server.PeakMemory(), "MB");
}

void SendSoon(int socket, std::string_view text) {
  if (send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0) {
    // A full buffer or a closed connection: the crowd opens it again.
  }
}

std::string SignInText(const std::string& email, const std::string& password) {
  return PostText("authenticate/email", json{{"email", email}, {"password", password}}.dump());
}

// Every attack that is known to have kept players out or run up the server's memory, each from one machine with
// many addresses, with the owner signing in behind it.
void MeasureFloods(const Server& server, Player& owner, std::chrono::seconds stretch) {
  owner.OpenAFreshConnectionEachTime();
  const int port = server.port;
  const auto nothing = [](Crowd::Member&) {};
  const auto listen = [](Crowd::Member&, std::string_view) { return true; };

  // A half head and the end of the connection sent together, a thousand a second, holding no socket.
  MeasureBehind(server, owner, "ghosts", stretch, [&](const std::stop_token& stop) {
    for (int sent = 0; !stop.stop_requested(); ++sent) {
      const int socket = Connect(fmt::format("127.0.6.{}", 1 + sent % 200), port);
      if (socket < 0) continue;
      SendSoon(socket, "POST /v1/user/state HTTP/1.1\r\nHost: tez");
      shutdown(socket, SHUT_WR);
      close(socket);
      if (sent % 100 == 99) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });

  // Heads, then bodies, at a byte a second: 32 connections from each of 40 addresses.
  for (const bool bodies : {false, true}) {
    MeasureBehind(server, owner, bodies ? "slow_bodies" : "slow_heads", stretch, [&](const std::stop_token& stop) {
      Crowd crowd(port, bodies ? 8 : 7, 40, 32);
      crowd.Run(
          stop,
          [&](Crowd::Member& member) {
            SendSoon(member.socket, bodies ? "POST /v1/user/state HTTP/1.1\r\nHost: tez\r\nContent-Length: 1024\r\n\r\n"
                                           : "POST /v1/user/state HTTP/1.1\r\nHost: tez\r\n");
          },
          listen, [&](Crowd::Member& member) { SendSoon(member.socket, "x"); });
    });
  }

  // 32 connections from each of 25 addresses that sign in to their own accounts over and over: each a hash.
  std::vector<std::string> theirs;
  for (int address = 0; address < 25; ++address) {
    const int socket = Connect(fmt::format("127.0.9.{}", address + 1), port);
    theirs.push_back(fmt::format("attacker{}@example.org", address));
    SendAll(socket, PostText("authenticate/email",
                             json{{"email", theirs.back()}, {"password", "p"}, {"forceCreate", true}}.dump()));
    ReadSlowly(socket, 1, std::chrono::milliseconds(0));
    close(socket);
  }
  MeasureBehind(server, owner, "hashing", stretch, [&](const std::stop_token& stop) {
    Crowd crowd(port, 9, 25, 32);
    const auto ask = [&](Crowd::Member& member) {
      const int address = std::stoi(member.from.substr(member.from.rfind('.') + 1)) - 1;
      SendSoon(member.socket, SignInText(theirs[static_cast<std::size_t>(address)], "p"));
    };
    crowd.Run(
        stop, ask,
        [&](Crowd::Member& member, std::string_view) {
          ask(member);
          return true;
        },
        nothing);
  });

  // Guesses at the owner's password, each from an address that has not guessed before.
  int checked = 0;
  MeasureBehind(server, owner, "guesses", stretch, [&](const std::stop_token& stop) {
    std::vector<std::future<int>> guessers;
    for (int thread = 0; thread < 16; ++thread) {
      guessers.push_back(std::async(std::launch::async, [&, thread] {
        int wrong = 0;
        for (int n = thread; !stop.stop_requested() && n < 16 * 250; n += 16) {
          const json reply =
              Ask(port, fmt::format("127.{}.{}.{}", 20 + n / 65536, n / 256 % 256, n % 256 + 1), "authenticate/email",
                  {{"email", "player0@example.org"}, {"password", fmt::format("guess {}", n)}});
          if (reply.is_object() && reply.value("reason_code", 0) == 40307) ++wrong;
        }
        return wrong;
      }));
    }
    for (auto& guesser : guessers) checked += guesser.get();
  });
  if (onlyFlood.empty() || onlyFlood == "guesses") Report("flood_guesses_checked", checked, "guesses");

  // 1,000 connections with bodies of 1 MiB from 40 addresses, and 200 with forms of 1 MiB, over and over.
  for (const bool forms : {false, true}) {
    const std::string body = forms ? "token=x&password=" + std::string((1 << 20) - 17, 'x') : std::string(1 << 20, ' ');
    const std::string request =
        forms ? fmt::format(
                    "POST /reset HTTP/1.1\r\nHost: tez\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    body.size(), body)
              : PostText("user/state", body);
    MeasureBehind(server, owner, forms ? "forms" : "bodies", stretch, [&](const std::stop_token& stop) {
      std::vector<std::future<void>> senders;
      for (int address = 0; address < (forms ? 10 : 40); ++address) {
        senders.push_back(std::async(std::launch::async, [&, address] {
          while (!stop.stop_requested()) {
            std::vector<int> sockets;
            for (int i = 0; i < (forms ? 20 : 25); ++i) {
              sockets.push_back(Connect(fmt::format("127.0.{}.{}", forms ? 11 : 10, address + 1), port));
            }
            for (const int socket : sockets) SendAll(socket, request);
            for (const int socket : sockets) {
              ReadSlowly(socket, 1, std::chrono::milliseconds(0));
              close(socket);
            }
          }
        }));
      }
      for (auto& sender : senders) sender.get();
    });
  }
  // Requests keep coming, one every half second.
  for (const Instant end = Now() + std::chrono::seconds(3); Now() < end;) {
    owner.SignIn();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  Report("rss_after_floods_while_busy", server.Memory(), "MB");
}

// The owner's device, which holds its secret, signing in and storing by turns every quarter of a second on a
// connection of its own while `flood` runs: both 99th percentiles (a refused one counts as the client's 30 s), and the
// most the server held meanwhile.
template <class Flood>
void MeasureDeviceBehind(const Server& server, Player& device, std::string_view name, std::chrono::seconds stretch,
                         Flood flood) {
  if (!onlyFlood.empty() && name != onlyFlood) return;
  server.ForgetPeak();
  std::jthread attacker([&](const std::stop_token& stop) { flood(stop); });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::vector<double> signIns, stores;
  for (const Instant end = Now() + stretch; Now() < end;) {
    for (auto* work : {&signIns, &stores}) {
      const Instant begun = Now();
      Timed(*work, device, work == &signIns ? &Player::SignIn : &Player::Store, fmt::format("flood_{}", name),
            "the device's request");
      std::this_thread::sleep_until(begun + std::chrono::milliseconds(250));
    }
  }
  attacker.request_stop();
  attacker.join();
  Report(fmt::format("flood_{}_device_sign_in_p99", name), Percentile(signIns, 99), "ms");
  Report(fmt::format("flood_{}_entity_store_p99", name), Percentile(stores, 99), "ms");
  Report(fmt::format("flood_{}_peak_rss", name), server.PeakMemory(), "MB");
}

// 200 senders (127.0.12.N), each with an account of its own and one sign-in at a time, with the right password: each
// a hash, and no sender with more than one waiting.
void MeasureOneSignInEach(const Server& server, Player& device, std::chrono::seconds stretch) {
  constexpr int kSenders = 200;
  if (!onlyFlood.empty() && onlyFlood != "one_each_200") return;
  const auto email = [](int sender) { return fmt::format("one{}@example.org", sender); };
  std::vector<std::future<void>> signUps;
  for (int sender = 0; sender < kSenders; ++sender) {
    signUps.push_back(std::async(std::launch::async, [&, sender] {
      const int socket = Connect(fmt::format("127.0.12.{}", sender + 1), server.port);
      SendAll(socket, PostText("authenticate/email",
                               json{{"email", email(sender)}, {"password", "p"}, {"forceCreate", true}}.dump()));
      ReadSlowly(socket, 1, std::chrono::milliseconds(0));
      close(socket);
    }));
  }
  for (auto& signUp : signUps) signUp.get();
  MeasureDeviceBehind(server, device, "one_each_200", stretch, [&](const std::stop_token& stop) {
    Crowd crowd(server.port, 12, kSenders, 1);
    const auto ask = [&](Crowd::Member& member) {
      SendSoon(member.socket, SignInText(email(std::stoi(member.from.substr(member.from.rfind('.') + 1)) - 1), "p"));
    };
    crowd.Run(
        stop, ask,
        [&](Crowd::Member& member, std::string_view) {
          ask(member);
          return true;
        },
        [](Crowd::Member&) {});
  });
}

// 800 guessers at once, each request from an address that has not been seen before (127.32.0.1 on, a new one for
// every request): by turns a wrong password for the device's account and a sign-in to an address without one. Every
// sender is remembered by the throttles, so this shows what an attempt costs once they hold hundreds of thousands.
void MeasureRotatingGuessers(const Server& server, Player& device, std::chrono::seconds stretch) {
  constexpr int kGuessers = 800;
  int refused = 0;
  Instant begun;
  Instant ended;
  MeasureDeviceBehind(server, device, "rotating_800", stretch, [&](const std::stop_token& stop) {
    int next = 0;
    const auto open = [&] {
      const int n = next++;
      const int socket =
          Connect(fmt::format("127.{}.{}.{}", 32 + n / (256 * 254), n / 254 % 256, n % 254 + 1), server.port);
      const std::string guess = n % 2 == 0
                                    ? json{{"email", device.Email()}, {"password", fmt::format("guess {}", n)}}.dump()
                                    : json{{"email", fmt::format("nobody{}@example.org", n)}, {"password", "p"}}.dump();
      SendAll(socket, fmt::format("POST /v1/authenticate/email HTTP/1.1\r\nHost: tez\r\nConnection: close\r\n"
                                  "Content-Length: {}\r\n\r\n{}",
                                  guess.size(), guess));
      return socket;
    };
    std::vector<pollfd> watched(kGuessers);
    for (pollfd& guesser : watched) guesser = {.fd = open(), .events = POLLIN};
    begun = Now();
    while (!stop.stop_requested()) {
      poll(watched.data(), watched.size(), 20);
      for (pollfd& guesser : watched) {
        if (guesser.fd >= 0 && guesser.revents == 0) continue;
        char reply[4096] = "";
        if (guesser.fd >= 0 && recv(guesser.fd, reply, sizeof reply - 1, MSG_DONTWAIT) > 0 &&
            std::string_view(reply).find("\"reason_code\":") != std::string_view::npos) {
          ++refused;
        }
        close(guesser.fd);
        guesser = {.fd = open(), .events = POLLIN};
      }
    }
    ended = Now();
    for (const pollfd& guesser : watched) close(guesser.fd);
  });
  if (!onlyFlood.empty() && onlyFlood != "rotating_800") return;
  Report("flood_rotating_800_refusals_rate", refused / std::chrono::duration<double>(ended - begun).count(), "per_s");
}

// One sender (127.0.13.1) that signs in to one anonymous account as fast as it is answered, each sign-in a session
// if the server gives one: how many it gave, and how much the database grew.
void MeasureAnonymousSessions(const Server& server, const std::filesystem::path& directory,
                              std::chrono::seconds stretch) {
  if (!onlyFlood.empty() && onlyFlood != "anonymous") return;
  const auto databaseBytes = [&] {
    std::uintmax_t bytes = 0;
    for (const char* file : {"accounts.db", "accounts.db-wal"}) {
      std::error_code absent;
      const std::uintmax_t size = std::filesystem::file_size(directory / file, absent);
      if (!absent) bytes += size;
    }
    return static_cast<double>(bytes);
  };
  const double before = databaseBytes();
  int opened = 0;
  int refused = 0;
  for (const Instant end = Now() + stretch; Now() < end;) {
    const json reply = Ask(server.port, "127.0.13.1", "authenticate/anonymous",
                           {{"anonymousId", std::string(40, 'a')}, {"forceCreate", true}});
    if (!reply.is_object()) continue;
    if (reply.contains("data") && reply["data"].contains("sessionId")) ++opened;
    if (reply.value("reason_code", 0) == 41003) ++refused;
  }
  Report("anonymous_one_sender_sessions", opened, "sessions");
  Report("anonymous_one_sender_refusals_rate", refused / std::chrono::duration<double>(stretch).count(), "per_s");
  Report("anonymous_one_sender_database_growth", (databaseBytes() - before) / 1024, "KB");
}

// One account's device signs in with its secret from 32 kept-alive connections of one sender (127.0.24.1), as fast as
// it is answered. Beside it, every half second, a stranger signs up from an address of its own (127.0.25.N), and the
// device of another account signs in: both 99th percentiles (one that gets no answer counts as the client's 30 s),
// and how many of the flood's sign-ins were served a second.
void MeasureOneAccountsFlood(const Server& server, Player& device, std::chrono::seconds stretch) {
  if (!onlyFlood.empty() && onlyFlood != "one_account") return;
  const int port = server.port;
  const json account = {{"email", "flooder@example.org"}, {"password", "p"}};
  json enrol = account;
  enrol["forceCreate"] = true;
  enrol["deviceSecret"] = "";
  const json made = Ask(port, "127.0.24.1", "authenticate/email", enrol);
  json signIn = account;
  signIn["deviceSecret"] = made.is_object() ? made.value(json::json_pointer("/data/deviceSecret"), "") : "";
  if (signIn["deviceSecret"] == "") throw std::runtime_error("the flood's device was given no secret");
  const std::string request = PostText("authenticate/email", signIn.dump());
  std::atomic<int> served = 0;
  std::jthread attacker([&](const std::stop_token& stop) {
    Crowd crowd(port, 24, 1, 32);
    crowd.Run(
        stop, [&](Crowd::Member& member) { SendSoon(member.socket, request); },
        [&](Crowd::Member& member, std::string_view) {
          ++served;
          SendSoon(member.socket, request);
          return true;
        },
        [](Crowd::Member&) {});
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const int servedBefore = served;
  const Instant begun = Now();
  std::vector<double> signUps, signIns;
  for (int n = 0; Now() < begun + stretch; ++n) {
    const Instant start = Now();
    const json signedUp =
        Ask(port, fmt::format("127.0.25.{}", n % 250 + 1), "authenticate/email",
            {{"email", fmt::format("newcomer{}@example.org", n)}, {"password", "p"}, {"forceCreate", true}});
    signUps.push_back(signedUp.is_object() && signedUp.contains("data") ? MillisecondsSince(start) : 30'000);
    Timed(signIns, device, &Player::SignIn, "flood_one_account", "the device's sign-in");
    std::this_thread::sleep_until(start + std::chrono::milliseconds(500));
  }
  const double seconds = std::chrono::duration<double>(Now() - begun).count();
  const int servedMeanwhile = served - servedBefore;
  attacker.request_stop();
  attacker.join();
  Report("flood_one_account_stranger_sign_up_p99", Percentile(signUps, 99), "ms");
  Report("flood_one_account_device_sign_in_p99", Percentile(signIns, 99), "ms");
  Report("flood_one_account_served_rate", servedMeanwhile / seconds, "per_s");
}

// For each route that could tell whether an address has an account, one sender (127.0.26.N) asks it of 500 pairs of
// addresses, one with an account and one without, as fast as it is answered: the addresses that it told apart, those
// of the pairs whose answers differed. It all takes less than the quarter of an hour of the sender's bounds.
void MeasureListing(const Server& server) {
  constexpr int kPairs = 500;
  if (!onlyFlood.empty() && onlyFlood != "listing") return;
  const int port = server.port;
  const auto known = [](int i) { return fmt::format("listed{}@example.org", i); };
  const auto unknown = [](int i) { return fmt::format("unlisted{}@example.org", i); };
  // Ten accounts from each of 50 senders.
  std::vector<std::future<void>> made;
  for (int sender = 0; sender < kPairs / 10; ++sender) {
    made.push_back(std::async(std::launch::async, [&, sender] {
      for (int i = sender * 10; i < sender * 10 + 10; ++i) {
        Ask(port, fmt::format("127.0.27.{}", sender + 1), "authenticate/email",
            {{"email", known(i)}, {"password", "theirs"}, {"forceCreate", true}});
      }
    }));
  }
  for (auto& account : made) account.get();
  const auto reason = [](const json& reply) { return reply.is_object() ? reply.value("reason_code", 0) : -1; };
  const auto signUp = [&](const std::string& from, const std::string& email) {
    return Ask(port, from, "authenticate/email", {{"email", email}, {"password", "mine"}, {"forceCreate", true}});
  };
  int anonymousIds = 0;
  const auto anonymous = [&](const std::string& from) {
    return Ask(port, from, "authenticate/anonymous",
               {{"anonymousId", fmt::format("listing{:032}", ++anonymousIds)}, {"forceCreate", true}});
  };
  std::string session;
  const auto attach = [&](const std::string& from, const std::string& email) {
    return reason(Ask(port, from, "attach/email", {{"email", email}, {"password", "guess"}}, session));
  };
  const struct {
    const char* route;
    std::function<void(const std::string& from)> prepare;
    std::function<int(const std::string& from, const std::string& email)> probe;
  } routes[] = {
      {"sign_in", [](const std::string&) {},
       [&](const std::string& from, const std::string& email) {
         return reason(Ask(port, from, "authenticate/email", {{"email", email}, {"password", "guess"}}));
       }},
      {"reset_mail", [](const std::string&) {},
       [&](const std::string& from, const std::string& email) {
         return reason(Ask(port, from, "password/reset", {{"email", email}}));
       }},
      {"sign_up_past_bound",
       [&](const std::string& from) {
         for (int i = 0; i < 10; ++i) signUp(from, fmt::format("mine{}@example.org", i));
       },
       [&](const std::string& from, const std::string& email) {
         return reason(
             Ask(port, from, "authenticate/email", {{"email", email}, {"password", "guess"}, {"forceCreate", true}}));
       }},
      {"attach_email_session",
       [&](const std::string& from) { session = signUp(from, "own@example.org")["data"].value("sessionId", ""); },
       attach},
      // An anonymous session that has attached an address is an e-mail session: the sender makes a new one.
      {"attach_anonymous_session",
       [&](const std::string& from) { session = anonymous(from)["data"].value("sessionId", ""); },
       [&](const std::string& from, const std::string& email) {
         const int answer = attach(from, email);
         if (const json fresh = answer == 0 ? anonymous(from) : json(); fresh.contains("data")) {
           session = fresh["data"].value("sessionId", "");
         }
         return answer;
       }},
  };
  int sender = 0;
  for (const auto& [route, prepare, probe] : routes) {
    const std::string from = fmt::format("127.0.26.{}", ++sender);
    prepare(from);
    int toldApart = 0;
    for (int i = 0; i < kPairs; ++i) {
      if (probe(from, known(i)) != probe(from, unknown(i))) toldApart += 2;
    }
    Report(fmt::format("listing_{}_told_apart", route), toldApart, "addresses");
  }
}

// When not empty, the name of the one mix to measure.
std::string onlyMix;

// The owner's sign-in and store, one after the other every half second, each on a connection of its own, while `mix`
// runs on a thread of its own after `settle`: the 99th percentile of each (a refused one counts as the client's 30 s),
// and the most the server held meanwhile.
template <class Mix>
void MeasureMix(const Server& server, Player& owner, std::string_view name, std::chrono::seconds stretch, Mix mix,
                std::chrono::seconds settle = std::chrono::seconds(1)) {
  if (!onlyMix.empty() && name != onlyMix) return;
  server.AwaitQuiet();
  server.ForgetPeak();
  std::jthread attacker([&](const std::stop_token& stop) { mix(stop); });
  std::this_thread::sleep_for(settle);
  std::vector<double> signIns, stores;
  const std::string line = fmt::format("mix_{}", name);
  for (const Instant end = Now() + stretch; Now() < end;) {
    const Instant begun = Now();
    Timed(signIns, owner, &Player::SignIn, line, "the owner's sign-in");
    Timed(stores, owner, &Player::Store, line, "the owner's store");
    std::this_thread::sleep_until(begun + std::chrono::milliseconds(500));
  }
  attacker.request_stop();
  attacker.join();
  Report(fmt::format("mix_{}_sign_in_p99", name), Percentile(signIns, 99), "ms");
  Report(fmt::format("mix_{}_store_p99", name), Percentile(stores, 99), "ms");
  Report(fmt::format("mix_{}_peak_rss", name), server.PeakMemory(), "MB");
}

// An account for each of the senders 127.0.<block>.1 on, made from its own address; their e-mail addresses.
std::vector<std::string> AccountsOf(int port, int block, int senders) {
  std::vector<std::future<std::string>> made;
  for (int address = 1; address <= senders; ++address) {
    made.push_back(std::async(std::launch::async, [=] {
      const std::string email = fmt::format("sender{}.{}@example.org", block, address);
      const int socket = Connect(fmt::format("127.0.{}.{}", block, address), port);
      SendAll(socket,
              PostText("authenticate/email", json{{"email", email}, {"password", "p"}, {"forceCreate", true}}.dump()));
      ReadSlowly(socket, 1, std::chrono::milliseconds(0));
      close(socket);
      return email;
    }));
  }
  std::vector<std::string> emails;
  for (auto& email : made) emails.push_back(email.get());
  return emails;
}

// `each` connections from every one of those senders that sign in to its account over and over, each a hash.
void SignInLoops(const std::stop_token& stop, int port, int block, const std::vector<std::string>& emails, int each) {
  Crowd crowd(port, block, static_cast<int>(emails.size()), each);
  const auto ask = [&](Crowd::Member& member) {
    const auto address = std::stoul(member.from.substr(member.from.rfind('.') + 1)) - 1;
    SendSoon(member.socket, SignInText(emails[address], "p"));
  };
  crowd.Run(
      stop, ask,
      [&](Crowd::Member& member, std::string_view) {
        ask(member);
        return true;
      },
      [](Crowd::Member&) {});
}

// Bodies of 1 MiB, JSON or forms, brought at `pace` bytes a second, a little at a time: `each` from every one of
// `senders` senders of 127.0.<block>.N.
void PacedBodies(const std::stop_token& stop, int port, int block, int senders, int each, bool forms, int pace) {
  Crowd crowd(port, block, senders, each);
  const std::string head =
      forms ? fmt::format(
                  "POST /reset HTTP/1.1\r\nHost: tez\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: {}\r\n\r\ntoken=x&password=",
                  1 << 20)
            : fmt::format("POST /v1/user/state HTTP/1.1\r\nHost: tez\r\nContent-Length: {}\r\n\r\n{{\"a\":\"", 1 << 20);
  const std::string piece(static_cast<std::size_t>(pace / 4), 'x');
  crowd.Run(
      stop, [&](Crowd::Member& member) { SendSoon(member.socket, head); },
      [](Crowd::Member&, std::string_view) { return false; },
      [&](Crowd::Member& member) { SendSoon(member.socket, piece); }, std::chrono::milliseconds(250));
}

// A head of 16 KB sent at once, then a line at 40 bytes a second, never ending.
const std::string kBigHead = "POST /v1/user/state HTTP/1.1\r\nHost: tez\r\nX-Pad: " + std::string(16'000, 'p') + "\r\n";

void HeadsThenPaced(const std::stop_token& stop, int port, int block, int senders, int each) {
  Crowd crowd(port, block, senders, each);
  crowd.Run(
      stop, [&](Crowd::Member& member) { SendSoon(member.socket, kBigHead); },
      [](Crowd::Member&, std::string_view) { return false; },
      [&](Crowd::Member& member) { SendSoon(member.socket, "X-bbb: 1\r\n"); }, std::chrono::milliseconds(250));
}

// TLS connections from `senders` senders of 127.0.<block>.N, `each` from each, that send a head of 16 KB and then
// trickle lines at 600 bytes a second, and make their handshake again as soon as one is closed: newcomers at the cap.
void TlsTricklers(const std::stop_token& stop, int port, int block, int senders, int each) {
  std::vector<std::jthread> threads;
  for (int part = 0; part < 8; ++part) {
    threads.emplace_back([&, part] {
      std::vector<std::string> from;
      for (int address = part; address < senders; address += 8) {
        for (int i = 0; i < each; ++i) from.push_back(fmt::format("127.0.{}.{}", block, address + 1));
      }
      std::vector<std::unique_ptr<TlsClient>> clients(from.size());
      const std::string line = "X-Line: " + std::string(50, 'x') + "\r\n";
      while (!stop.stop_requested()) {
        for (std::size_t i = 0; i < from.size() && !stop.stop_requested(); ++i) {
          if (!clients[i] || !clients[i]->Send(line)) {
            clients[i] = std::make_unique<TlsClient>(from[i].c_str(), port, std::chrono::seconds(1));
            clients[i]->Send(kBigHead);
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
}

// A TLS client's hello, made once: what clients that do no cryptography of their own send again and again.
std::string RecordedHello() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
  BIO* out = BIO_new(BIO_s_mem());
  SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), out);
  SSL_set_connect_state(tls.get());
  SSL_do_handshake(tls.get());
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(out, &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

// Connections from `senders` senders of 127.0.<block>.N, `each` from each, that send a recorded hello, reset the
// connection as soon as the server's first answer comes, and connect again: a handshake's cost to the server for
// each, and none to them.
void ReplayedHellos(const std::stop_token& stop, int port, int block, int senders, int each) {
  const std::string hello = RecordedHello();
  Crowd crowd(port, block, senders, each);
  crowd.Run(
      stop,
      [&](Crowd::Member& member) {
        ResetOnClose(member.socket);
        SendSoon(member.socket, hello);
      },
      [](Crowd::Member&, std::string_view) { return false; }, [](Crowd::Member&) {});
}

// Connections from `senders` senders of 127.0.<block>.N, `each` from each, that send a recorded hello a byte a
// second, and connect again when the server closes them: newcomers at the cap, all the time.
void SlowHellos(const std::stop_token& stop, int port, int block, int senders, int each) {
  const std::string hello = RecordedHello();
  std::unordered_map<int, std::size_t> sent;
  Crowd crowd(port, block, senders, each);
  crowd.Run(
      stop, [&](Crowd::Member& member) { sent[member.socket] = 0; },
      [](Crowd::Member&, std::string_view) { return false; },
      [&](Crowd::Member& member) {
        std::size_t& next = sent[member.socket];
        if (next < hello.size()) SendSoon(member.socket, hello.substr(next++, 1));
      });
}

// Connections from `senders` senders of 127.0.<block>.N, `each` from each, that send `request` four times at once and
// never read the answers; one that the server closes is opened again.
void PipelinedReaders(const std::stop_token& stop, int port, int block, int senders, int each,
                      const std::string& request) {
  std::vector<std::pair<std::string, int>> readers;
  for (int address = 0; address < senders; ++address) {
    for (int i = 0; i < each; ++i) readers.emplace_back(fmt::format("127.0.{}.{}", block, address + 1), -1);
  }
  const std::string four = request + request + request + request;
  const auto open = [&](std::pair<std::string, int>& reader) {
    if (reader.second >= 0) close(reader.second);
    // With a small receive buffer, as a reader that never reads would choose.
    reader.second = ConnectFrom(reader.first.c_str(), port, 4096);
    if (reader.second >= 0) SendSoon(reader.second, four);
  };
  for (auto& reader : readers) open(reader);
  std::vector<pollfd> watched(readers.size());
  while (!stop.stop_requested()) {
    for (std::size_t i = 0; i < readers.size(); ++i) watched[i] = {.fd = readers[i].second, .events = POLLRDHUP};
    poll(watched.data(), watched.size(), 200);
    for (std::size_t i = 0; i < readers.size(); ++i) {
      if (readers[i].second < 0 || (watched[i].revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) open(readers[i]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  for (auto& reader : readers) close(reader.second);
}

// Bodies of 1 MiB for the strangers' lane from `senders` senders of 127.0.<block>.N, `each` at a time from each,
// whose clients reset their connections a moment after sending, while their jobs wait for a worker.
void AbandonedBodies(const std::stop_token& stop, int port, int block, int senders, int each) {
  const std::string start = R"({"email":"nobody@example.org","password":"x","pad":")";
  const std::string request =
      PostText("authenticate/email", start + std::string((1 << 20) - start.size() - 2, 'p') + "\"}");
  while (!stop.stop_requested()) {
    std::vector<int> sockets;
    for (int address = 0; address < senders; ++address) {
      for (int i = 0; i < each; ++i) {
        const int socket = Connect(fmt::format("127.0.{}.{}", block, address + 1), port);
        if (socket < 0) continue;
        SendAll(socket, request);
        sockets.push_back(socket);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const int socket : sockets) {
      ResetOnClose(socket);
      close(socket);
    }
  }
}

// The owner of a server of its own, with those options, behind `mix`.
template <class Mix>
void MeasureMixOnItsOwn(const std::string& program, const std::filesystem::path& scratch, std::string_view name,
                        const std::vector<std::string>& options, std::chrono::seconds stretch, Mix mix) {
  if (!onlyMix.empty() && name != onlyMix) return;
  const std::filesystem::path directory = scratch / name;
  std::filesystem::create_directories(directory);
  const Server server(program, directory, options);
  Player owner(server.url, 0);
  owner.SignUp();
  owner.OpenAFreshConnectionEachTime();
  MeasureMix(server, owner, name, stretch, [&](const std::stop_token& stop) { mix(server, stop); });
}

// The mixes of attacks that once kept the owner out, or ran the server's memory past its goal, each from one machine
// with many addresses, behind the owner's sign-ins and stores.
void MeasureMixes(const Server& server, const std::string& program, const std::filesystem::path& scratch, Player& owner,
                  std::chrono::seconds stretch) {
  owner.OpenAFreshConnectionEachTime();
  const int port = server.port;
  const bool all = onlyMix.empty();

  if (all || onlyMix == "sign_ins_32x32") {
    const std::vector<std::string> theirs = AccountsOf(port, 12, 32);
    MeasureMix(server, owner, "sign_ins_32x32", stretch,
               [&](const std::stop_token& stop) { SignInLoops(stop, port, 12, theirs, 32); });
  }
  if (all || onlyMix == "hashing_beside_idle") {
    const std::vector<std::string> theirs = AccountsOf(port, 13, 25);
    MeasureMix(server, owner, "hashing_beside_idle", stretch, [&](const std::stop_token& stop) {
      const Holders idle(port, 34, 25, 14);
      SignInLoops(stop, port, 13, theirs, 8);
    });
  }
  MeasureMix(server, owner, "paced_forms_one_sender", stretch,
             [&](const std::stop_token& stop) { PacedBodies(stop, port, 15, 1, 32, true, 40); });
  MeasureMix(server, owner, "paced_bodies_two_senders", stretch,
             [&](const std::stop_token& stop) { PacedBodies(stop, port, 16, 2, 32, false, 80); });
  MeasureMix(server, owner, "heads_then_paced", stretch,
             [&](const std::stop_token& stop) { HeadsThenPaced(stop, port, 17, 40, 32); });
  if (all || onlyMix == "together") {
    const std::vector<std::string> theirs = AccountsOf(port, 18, 25);
    MeasureMix(server, owner, "together", stretch, [&](const std::stop_token& stop) {
      std::jthread hashing([&] { SignInLoops(stop, port, 18, theirs, 32); });
      std::jthread bodies([&] { PacedBodies(stop, port, 19, 2, 32, false, 80); });
      HeadsThenPaced(stop, port, 21, 14, 32);
    });
  }

  if (all || onlyMix.starts_with("tls_") || onlyMix == "slow_hellos") {
    const std::filesystem::path directory = scratch / "tls";
    std::filesystem::create_directories(directory);
    const Server tls(program, directory, TestCertificate(directory).Options());
    Player player(tls.url, 0);
    player.SignUp();
    player.OpenAFreshConnectionEachTime();
    MeasureMix(
        tls, player, "tls_newcomers", stretch,
        [&](const std::stop_token& stop) { TlsTricklers(stop, tls.port, 22, 40, 26); }, std::chrono::seconds(3));
    MeasureMix(tls, player, "tls_replays", stretch,
               [&](const std::stop_token& stop) { ReplayedHellos(stop, tls.port, 23, 32, 31); });
    MeasureMix(tls, player, "slow_hellos", stretch,
               [&](const std::stop_token& stop) { SlowHellos(stop, tls.port, 24, 40, 26); });
  }

  // 990 connections from 31 addresses that ask four times at once for the state of an account that holds all it may,
  // and never read.
  if (all || onlyMix == "pipelined_readers") {
    Player reader(server.url, 150);
    reader.SignUp();
    reader.Fill();
    const std::string request = PostText("user/state", "{}", reader.Session());
    MeasureMix(server, owner, "pipelined_readers", stretch,
               [&](const std::stop_token& stop) { PipelinedReaders(stop, port, 40, 31, 32, request); });
  }
  // One worker for strangers, kept hashing by sign-ins from 8 senders, 4 at a time from each, and bodies of 1 MiB, 16
  // at a time from each of 4 senders, that wait behind the hashes and are abandoned.
  MeasureMixOnItsOwn(program, scratch, "abandoned_bodies_one_worker", {"--workers", "1"}, stretch,
                     [](const Server& server, const std::stop_token& stop) {
                       const std::vector<std::string> theirs = AccountsOf(server.port, 41, 8);
                       std::jthread hashing([&] { SignInLoops(stop, server.port, 41, theirs, 4); });
                       AbandonedBodies(stop, server.port, 42, 4, 16);
                     });
  // Sign-ins from 32 x 32 connections on 32 workers: the hashes' memory stays within the budget.
  MeasureMixOnItsOwn(program, scratch, "sign_ins_on_32_workers", {"--workers", "32"}, stretch,
                     [](const Server& server, const std::stop_token& stop) {
                       const std::vector<std::string> theirs = AccountsOf(server.port, 43, 32);
                       SignInLoops(stop, server.port, 43, theirs, 32);
                     });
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
      "second, with the median and 99th percentile of their latency, at 1, 16 and 64 players at once. Each player has "
      "an account and an address of its own. Then one player's 99th percentile behind 1,000 held connections from 40 "
      "addresses, and the server's peak memory under floods of held connections, deep JSON, crowded JSON and slow "
      "readers; then the player's sign-ins and the server's peak memory behind each known attack: ghost connections, "
      "slow heads and bodies, a queue of hashes, guesses from new addresses, big bodies and forms; a device's "
      "sign-ins and stores behind 200 senders and rotating guessers; one sender's anonymous sessions; a stranger's "
      "sign-up and another account's device beside one account's devices signing in from 32 connections; how many "
      "addresses one sender tells apart by each route that could list them; then the player's sign-ins and stores and "
      "the server's peak memory behind mixes of them (sign-ins from 32 x 32 connections, hashing beside idle "
      "connections, paced bodies and forms, heads of 16 KB then paced, TLS newcomers at the cap, replayed TLS hellos, "
      "hellos sent a byte a second, three together, readers that pipeline a large state and never read, bodies "
      "abandoned behind one worker's hashes, and sign-ins on 32 workers); and what it holds once they are over, with "
      "requests still coming and then without. It takes about five minutes.",
      "tezmind-server-bench");
  std::string program = TEZ_SERVER_PROGRAM;
  int seconds = 3;
  command.add_option("--server", program, "The server program to measure")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  bool floodsOnly = false;
  command.add_flag("--floods-only", floodsOnly, "Only the lines of the floods behind which the player signs in");
  command.add_option("--flood", onlyFlood, "Of those, only this one, as \"hashing\" for flood_hashing_*")
      ->type_name("NAME");
  bool mixesOnly = false;
  command.add_flag("--mixes-only", mixesOnly, "Only the lines of the mixes behind which the owner signs in and stores");
  command.add_option("--mix", onlyMix, "Of those, only this one, as \"together\" for mix_together_*")
      ->type_name("NAME");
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
    if (floodsOnly || !onlyFlood.empty() || mixesOnly || !onlyMix.empty()) break;
    std::vector<std::unique_ptr<Player>> players(std::make_move_iterator(everyone.begin()),
                                                 std::make_move_iterator(everyone.begin() + count));
    Measure("sign_in", players, std::chrono::seconds(seconds), &Player::SignIn);
    Measure("entity_store", players, std::chrono::seconds(seconds), &Player::Store);
    std::ranges::move(players, everyone.begin());
  }

  AllowDescriptors();
  // A device that signs in to its own account with its secret, from 127.0.1.101.
  Player device(server.url, 100);
  device.SignUp();
  device.EnrolDevice();
  const auto measureFairness = [&] {
    MeasureOneSignInEach(server, device, std::chrono::seconds(seconds));
    MeasureRotatingGuessers(server, device, std::chrono::seconds(seconds));
    MeasureAnonymousSessions(server, scratch, std::chrono::seconds(seconds));
    MeasureOneAccountsFlood(server, device, std::chrono::seconds(seconds));
    MeasureListing(server);
  };
  if (mixesOnly || !onlyMix.empty()) {
    MeasureMixes(server, program, scratch, *everyone.front(), std::chrono::seconds(seconds));
    return EXIT_SUCCESS;
  }
  if (floodsOnly || !onlyFlood.empty()) {
    MeasureFloods(server, *everyone.front(), std::chrono::seconds(seconds));
    measureFairness();
    return EXIT_SUCCESS;
  }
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
  MeasureFloods(server, *everyone.front(), std::chrono::seconds(seconds));
  measureFairness();
  MeasureMixes(server, program, scratch, *everyone.front(), std::chrono::seconds(seconds));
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
