/*
 * Kills the game again and again while it plays and saves, and checks that each new start still
 * has everything it had reported before. The parent forks one child per life and reads its lines
 * from a pipe: "step" counts down to the kill, and a line of JSON replaces the parent's copy of
 * the progress. The next fork inherits that copy, and Start() compares it with what the files
 * hold. The parent itself starts last, once from the files and once with the scores deleted.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "catalogue/TezEvent.h"
#include "core/Json.h"
#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/analytics/TezAnalyticsGameModel.h"
#include "data/database/DBTraining.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "support/Sandbox.h"
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

constexpr int kKills = kIsDebugBuild ? 15 : 300;

// What the player has seen happen, and so must never be lost.
struct Progress {
  std::string profileId;
  std::vector<DBScore> games;
  std::vector<DBTraining> days;
  std::map<TezGameType, int> levels;
  int daysTrained = 0;

  // Names the fields that cross the pipe. One missing here would never reach the parent, and so
  // would not be checked in the next life.
  static void Members(auto& self, auto&& member) {
    member("profileId", self.profileId);
    member("games", self.games);
    member("days", self.days);
    member("levels", self.levels);
    member("daysTrained", self.daysTrained);
  }
};

// Each life of the game is a child process on the same directory. It sends a line before each step that writes, and its
// progress after it.
class KillTest : public testing::Test, public Sandbox {
 protected:
  // Lets it reach that many steps, and a little further.
  void LiveAndDie(int life, int steps, std::chrono::microseconds further) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Live(life, ends[1]);
    // The parent has to give up its writing end, or the loop below would never see the end of the
    // pipe after the child's death.
    close(ends[1]);

    std::FILE* lines = fdopen(ends[0], "r");
    std::string line;
    for (int next; (next = std::fgetc(lines)) != EOF;) {
      if (next != '\n') {
        // Only a finished line is used, so JSON cut short by the kill is dropped.
        line += static_cast<char>(next);
      } else if (const std::string said = std::exchange(line, ""); said.starts_with('{')) {
        seen = DeserializeObject<Progress>(said).value();
      } else if (said != "step") {
        // Anything else is the message of an exception caught in Live().
        ADD_FAILURE() << "life " << life << ": " << said;
      } else if (--steps == 0) {
        std::this_thread::sleep_for(further);
        // Reading goes on until the pipe is empty, so progress sent just before the kill still
        // counts. Later steps take the counter below zero and do not kill again.
        kill(child, SIGKILL);
      }
    }
    std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "life " << life << " ended by itself";
  }

  // Throws unless the game comes up with everything that was seen.
  void Start(int life) {
    // Each life starts an hour after the one before, so 24 lives span a day and training days come
    // and go.
    const UtcTime now = kStart + std::chrono::hours(life);
    engine.emplace(Engine::Options{.dataDir = scratch.path, .steppedFrom = now, .seed = life});
    AuthManager& auth = *AuthManager::Instance();
    auth.IsLoggedIn({{}, [&auth](const TezErrorData&) { auth.AnonymousSignUp({}); }});
    // Before the reply, so that the account cannot make up for what the device has lost.
    if (!restoresFromAccount) RequireAllThatWasSeen();
    Settle();
    RequireAllThatWasSeen();
    Require(auth.IsAuthenticated(), "not signed in");
    Require(seen.profileId.empty() || seen.profileId == TezUser::Instance().model.profileId, "another account");
    seen.profileId = TezUser::Instance().model.profileId;
  }

  Progress seen;
  bool restoresFromAccount = false;

 private:
  static void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
  }

  void RequireAllThatWasSeen() const {
    const std::vector<DBScore> games = DBScore::SelectAll();
    for (const DBScore& game : seen.games)
      Require(std::ranges::count(games, game) == 1, "lost " + SerializeObject(game));
    const std::set<LocalDate> days = DBTraining::Dates();
    // Compared by date, as the time in seen is taken after the game and need not equal the stored
    // one.
    for (const DBTraining& day : seen.days) Require(days.contains(*day.Date()), "lost " + SerializeObject(day));
    // The sharp player's levels only rise.
    for (const auto& [game, level] : seen.levels) {
      // A higher level is fine: the child may have saved it and died before it could say so.
      Require(TrainingDataManager::Instance()->GetDifficulty(game) >= level, "lost a level");
    }
    Require(TezUserInfo::Instance().model.totalDaysTrained >= seen.daysTrained, "lost the count of days");
    for (const std::string& error : log.Errors()) Require(false, error);
  }

  [[noreturn]] void Live(int life, int pipe) {
    // Live() loops without end, so the child must die with the parent if the test is aborted.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    toParent = fdopen(pipe, "w");
    try {
      Say("step");
      Start(life);
      while (true) {
        // The first report of a life carries the profile id. The steps fall before the start,
        // before a game's end and before going into the background; a count of 4 therefore reaches
        // the end of the second game.
        Say(SerializeObject(seen));
        PlayGame();
        Say(SerializeObject(seen));
        Say("step");
        engine->SetBackground(true);
        Settle();
        engine->SetBackground(false);
      }
    } catch (const std::exception& failure) {
      Say(failure.what());
    }
    // Leaves without running the exit handlers and destructors inherited from the parent.
    _exit(EXIT_FAILURE);
  }

  void PlayGame() {
    TrainingDataManager& training = *TrainingDataManager::Instance();
    training.ResetTraining();
    const bool isTraining = training.model.state != TezTrainingState::Done;
    const TezGameType game = isTraining ? training.model.TodaysGame()->gameType : RandomOne(LiveGameTypes());

    Screen& screen = Spawn<Screen>();
    std::optional<int> score;
    screen.Listen<TezAnalyticsGameModel>(TezEvent::GAME_END, [&](const auto& result) { score = result.score; });
    GameManager::Instance()->Load(game, isTraining);
    GameManager::Instance()->Initiate();
    SharpPlayer::Seat(game, screen);
    Require(RunUntil([&] { return screen.marks.size() == 10; }, 3600), "the game did not reach its last question");
    // Said with the last question showing, so that the kill can fall while the score and the level
    // are being saved.
    Say("step");
    Require(RunUntil([&] { return score.has_value(); }), "the game did not end");
    if (isTraining) training.CalculateNextState();
    GameManager::Instance()->Destroy();
    screen.Object().Destroy();

    // Recorded only once the game is over, so that seen never claims more than was finished. The
    // whole row is kept, for RequireAllThatWasSeen() to find again.
    seen.games.push_back(DBScore::GetLastScore(game).value());
    Require(seen.games.back().score == score, "the score was not saved");
    seen.levels[game] = training.GetDifficulty(game);
    seen.daysTrained = TezUserInfo::Instance().model.totalDaysTrained;
    if (isTraining && training.model.state == TezTrainingState::Done) seen.days.push_back({UtcNow()});
  }

  void Say(const std::string& line) const {
    std::fputs((line + '\n').c_str(), toParent);
    // Without the flush, lines would wait in the child's buffer and be lost with it at the kill.
    std::fflush(toParent);
  }

  std::FILE* toParent = nullptr;
};

TEST_F(KillTest, AProcessKilledAtAnyMomentStartsAgainWithEveryFinishedGame) {
  // The parent must not hold an engine on the directory while the children use it, and a fork
  // would copy only the calling thread.
  engine.reset();
  std::mt19937 random(GTEST_FLAG_GET(random_seed));
  // The early lives are 1 of 15 in a debug build and 30 of 300 otherwise.
  for (int life = 0; life < kKills && !HasFailure(); ++life) {
    // The first lives end while the files and the account are being made.
    const int steps = life < kKills / 10 ? 1 : std::uniform_int_distribution(1, 4)(random);
    // In microseconds: up to 10 ms after a first step and 2 ms after later ones, ten times that in
    // a debug build.
    const int longest = (kIsDebugBuild ? 10 : 1) * (steps == 1 ? 10'000 : 2'000);
    LiveAndDie(life, steps, std::chrono::microseconds(std::uniform_int_distribution(0, longest)(random)));
  }
  Start(kKills);
  // More than 75 games of 300 lives, or 3 of 15; with hardly any game finished, the checks would
  // prove little.
  EXPECT_GT(seen.games.size(), kKills / 4);
  RecordProperty("games", static_cast<int>(seen.games.size()));
  RecordProperty("days", static_cast<int>(seen.days.size()));

  // The account has come through whole as well.
  engine.reset();
  ASSERT_TRUE(std::filesystem::remove(scratch.path / "scores.db"));
  // Skips the check before the reply, since the deleted scores can only return with it.
  restoresFromAccount = true;
  Start(kKills + 1);
}

}  // namespace
}  // namespace tez
