#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "core/Json.h"
#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBScore.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "service/Crypto.h"
#include "support/Loopback.h"
#include "support/Sandbox.h"

namespace tez {
namespace {

using namespace std::chrono_literals;
using enum TezGameType;

constexpr int kLives = kIsDebugBuild ? 8 : 64;
// Each way, for every piece that crosses the link.
constexpr auto kLinkDelay = 15ms;

// A slow link to the server: everything that crosses it waits a while on the way.
class SlowLink {
 public:
  explicit SlowLink(const std::string& serverUrl)
      : serverPort(static_cast<std::uint16_t>(std::stoi(serverUrl.substr(serverUrl.rfind(':') + 1)))),
        listener(ListenOnLoopback(16, "slow link")) {
    url = "http://127.0.0.1:" + std::to_string(listener.port);
    acceptor = std::jthread([this] {
      for (int client; (client = accept4(listener.socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) Join(client);
    });
  }

  ~SlowLink() {
    shutdown(listener.socket, SHUT_RDWR);
    acceptor.join();
    close(listener.socket);
    for (const int end : ends) shutdown(end, SHUT_RDWR);
    pumps.clear();
    for (const int end : ends) close(end);
  }

  // What has crossed so far, either way.
  int Pieces() const { return pieces; }
  // Or until the link has been quiet for a while, as it is once a sign-out that sent fewer has ended.
  void AwaitPieces(int count) const {
    for (auto quietSince = std::chrono::steady_clock::now(); pieces < count;) {
      const int before = pieces;
      std::this_thread::sleep_for(100us);
      if (pieces != before) quietSince = std::chrono::steady_clock::now();
      if (std::chrono::steady_clock::now() - quietSince > 500ms) return;
    }
  }

  std::string url;

 private:
  static sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  void Join(int client) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(serverPort);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(client);
      close(server);
      return;
    }
    ends.insert(ends.end(), {client, server});
    pumps.emplace_back([this, client, server] { Pump(client, server); });
    pumps.emplace_back([this, client, server] { Pump(server, client); });
  }

  void Pump(int from, int to) {
    char buffer[16384];
    for (ssize_t size; (size = recv(from, buffer, sizeof buffer, 0)) > 0;) {
      std::this_thread::sleep_for(kLinkDelay);
      if (send(to, buffer, static_cast<std::size_t>(size), MSG_NOSIGNAL) != size) break;
      ++pieces;
    }
    shutdown(to, SHUT_WR);
  }

  const std::uint16_t serverPort;
  const LoopbackListener listener;
  std::atomic<int> pieces = 0;
  std::vector<int> ends;
  std::vector<std::jthread> pumps;
  std::jthread acceptor;
};

// What a start of the game found on the device.
struct Found {
  bool playsOn = false;
  std::string profileId;
  int scores = 0;
  int level = 1;
  bool favourite = false;

  static void Members(auto& self, auto&& member) {
    member("playsOn", self.playsOn);
    member("profileId", self.profileId);
    member("scores", self.scores);
    member("level", self.level);
    member("favourite", self.favourite);
  }
};

// The account that a life signed out of.
struct Departed {
  std::string profileId;
  std::string sessionId;
  std::string password;

  static void Members(auto& self, auto&& member) {
    member("profileId", self.profileId);
    member("sessionId", self.sessionId);
    member("password", self.password);
  }
};

// Each life is the game in a child process on one data directory and the real clock: it starts, signs up unless an
// account is still signed in, plays, and signs out through the slow link, to be killed somewhere along the way.
class SignOutKillTest : public testing::Test {
 protected:
  SignOutKillTest() {
    // Every life signs up afresh from the one loopback address.
    EXPECT_TRUE(server.Start({"--sign-ups-per-address", "1000"})) << server.Log();
    link.emplace(server.url);
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "site.json") << nlohmann::json({{"serverUrl", link->url}, {"keyring", "off"}});
  }

  // A moment of a sign-out: so many pieces across the link after it began, and a while after that.
  struct Moment {
    int pieces = 0;
    std::chrono::microseconds later{};
  };

  // Kills the life at that moment of its sign-out; when none, once it has ended. Gives the pieces it sent.
  std::optional<int> LiveAndDie(int life, std::optional<Moment> killAt) {
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) Live(life, ends[1]);
    close(ends[1]);

    std::optional<int> signOutPieces;
    int signingOut = 0;
    std::FILE* lines = fdopen(ends[0], "r");
    std::string line;
    for (int next; (next = std::fgetc(lines)) != EOF;) {
      if (next != '\n') {
        line += static_cast<char>(next);
        continue;
      }
      const std::string said = std::exchange(line, "");
      if (said.starts_with("found ")) {
        Judge(life, DeserializeObject<Found>(said.substr(6)).value());
      } else if (said.starts_with("account ")) {
        departed = DeserializeObject<Departed>(said.substr(8)).value();
      } else if (said == "signing out") {
        signingOut = link->Pieces();
        if (killAt) {
          link->AwaitPieces(signingOut + killAt->pieces);
          std::this_thread::sleep_for(killAt->later);
          kill(child, SIGKILL);
        }
      } else if (said == "signed out") {
        signOutPieces = link->Pieces() - signingOut;
        if (!killAt) kill(child, SIGKILL);
      } else {
        ADD_FAILURE() << "life " << life << ": " << said;
        kill(child, SIGKILL);
      }
    }
    std::fclose(lines);
    waitpid(child, nullptr, 0);
    secretsLeft = SecretsOnTheDevice();
    return signOutPieces;
  }

  void Judge(int life, const Found& found) {
    if (departed.profileId.empty()) return;
    ++(found.profileId == departed.profileId ? kept : wiped);
    if (found.profileId == departed.profileId) {
      // The sign-out never began: the account is whole, and still signed in.
      EXPECT_TRUE(found.playsOn && found.scores > 0 && found.level == 5 && found.favourite) << life;
      return;
    }
    EXPECT_THAT(secretsLeft, testing::IsEmpty()) << "life " << life;
    EXPECT_FALSE(found.playsOn) << life;
    EXPECT_TRUE(found.profileId.empty()) << life;
    EXPECT_EQ(found.scores, 0) << life;
    EXPECT_EQ(found.level, 1) << life;
    EXPECT_FALSE(found.favourite) << life;
  }

  // Where the departed account's secrets can be read, as the game reads its sealed files, or as plain text.
  std::vector<std::string> SecretsOnTheDevice() const {
    std::vector<std::string> places;
    const auto read = [](const std::filesystem::path& path) {
      std::ifstream file(path, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string key = read(dataDir / "secrets.key");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
      if (!entry.is_regular_file()) continue;
      const std::string content = read(entry.path());
      const std::string text = Crypto::Unseal(content, key).value_or(content);
      for (const std::string& secret : {departed.sessionId, departed.password}) {
        if (!secret.empty() && text.find(secret) != std::string::npos) places.push_back(entry.path().filename());
      }
    }
    return places;
  }

  ScratchDirectory scratch;
  ServerProcess server{scratch.path / "server"};
  std::optional<SlowLink> link;
  const std::filesystem::path dataDir = scratch.path / "game";
  Departed departed;
  std::vector<std::string> secretsLeft;
  // The sign-outs that the kill prevented, and those that it did not.
  int kept = 0;
  int wiped = 0;

 private:
  [[noreturn]] void Live(int life, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    toParent = fdopen(pipe, "w");
    try {
      const std::shared_ptr<void> qt = StartQt();
      Engine engine({.dataDir = dataDir, .seed = life});
      Found found;
      Await("the start", [&](const std::function<void(bool)>& done) {
        const auto failed = [&found, done](const TezErrorData& error) {
          found.playsOn = error.Type() == TezErrorType::NetworkTimedOut;
          done(true);
        };
        AuthManager::Instance()->IsLoggedIn({[&found, done](const TezSuccessData&) {
                                               found.playsOn = true;
                                               done(true);
                                             },
                                             failed});
      });
      found.profileId = TezUser::Instance().model.profileId;
      found.scores = static_cast<int>(DBScore::SelectAll().size());
      found.level = TrainingDataManager::Instance()->GetDifficulty(Game001);
      found.favourite = TezUserInfo::Instance().IsFavoriteGame(Game003);
      Say("found " + SerializeObject(found));

      if (!found.playsOn) {
        const EmailCredential player("player" + std::to_string(life) + "@example.org", "Pass-" + Crypto::RandomHex(8));
        Await("the sign-up", [&](auto done) { AuthManager::Instance()->EmailSignUp(player, Ending(done)); });
        DBScore{Game001, 1, 100 + life, UtcNow()}.Insert();
        TrainingDataManager::Instance()->SetDifficulty(Game001, 5);
        TezUserInfo::Instance().AddFavoriteGame(Game003);
        Await("the sync", [](auto done) { TezBCEntityUtility::Instance()->Sync(Ending(done)); });
      }
      const TezUser& user = TezUser::Instance();
      Say("account " + SerializeObject(Departed{user.model.profileId, user.SessionId(), user.Password()}));
      Say("signing out");
      Await("the sign-out", [](auto done) { AuthManager::Instance()->SignOut(Ending(done)); });
      Say("signed out");
      while (true) Frame(engine);
    } catch (const std::exception& failure) {
      Say(failure.what());
    }
    _exit(EXIT_FAILURE);
  }

  static TezResponseAction Ending(const std::function<void(bool)>& done) {
    return {[done](const TezSuccessData&) { done(true); }, [done](const TezErrorData&) { done(false); }};
  }

  // Runs frames on the real clock until the call has ended, and throws unless it succeeded.
  static void Await(const std::string& what, const std::function<void(const std::function<void(bool)>&)>& call) {
    std::optional<bool> succeeded;
    call([&succeeded](bool success) { succeeded = success; });
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!succeeded && std::chrono::steady_clock::now() < giveUp) Frame(Engine::Current());
    if (succeeded != true) throw std::runtime_error(what + (succeeded ? " failed" : " did not end"));
  }

  static void Frame(Engine& engine) {
    engine.RunFrame();
    std::this_thread::sleep_for(1ms);
  }

  void Say(const std::string& line) const {
    std::fputs((line + '\n').c_str(), toParent);
    std::fflush(toParent);
  }

  std::FILE* toParent = nullptr;
};

TEST_F(SignOutKillTest, AKillAtAnyMomentOfASignOutLeavesTheWholeAccountOrNoneOfIt) {
  // Two lives that run to the end tell what a sign-out sends. Its moments are then counted by that, not by the clock,
  // so that a loaded machine only takes longer.
  int pieces = 0;
  for (int life = 0; life < 2; ++life) pieces = std::max(pieces, LiveAndDie(life, std::nullopt).value_or(0));
  ASSERT_GT(pieces, 0);
  RecordProperty("pieces", pieces);
  EXPECT_THAT(secretsLeft, testing::IsEmpty());

  std::mt19937 random(GTEST_FLAG_GET(random_seed));
  for (int life = 2; life < kLives + 2 && !HasFailure(); ++life) {
    // Mostly within a few milliseconds of a piece arriving, while the game acts on it.
    const int longest = life % 4 == 0 ? 50'000 : 3'000;
    LiveAndDie(life, Moment{std::uniform_int_distribution(0, pieces)(random),
                            std::chrono::microseconds(std::uniform_int_distribution(0, longest)(random))});
  }
  // The last start is judged too.
  LiveAndDie(kLives + 2, std::nullopt);
  RecordProperty("kept", kept);
  RecordProperty("wiped", wiped);
}

}  // namespace
}  // namespace tez
