// A game played by clicks in the real window, heard through a sound server of its own.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <future>
#include <random>

#include "catalogue/TezEvent.h"
#include "data/models/TezGame.h"
#include "framework/GameManager.h"
#include "platform/desktop/MainLoop.h"
#include "platform/qt/Window.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/Speaker.h"
#include "platform/ui/Application.h"
#include "support/Sandbox.h"
#include "support/sound/PrivatePulse.h"
#include "support/sound/SoundMatch.h"

namespace tez {
namespace {

using testing::HasSubstr;

// Pay My Bill: every question is answered by one of its buttons.
constexpr TezGameType kGame = TezGameType::Game001;

const QQuickItem* FindShown(const QQuickItem& scope, const QString& name) {
  if (!scope.isVisible() || !scope.isEnabled() || scope.opacity() < 1) return nullptr;
  if (scope.objectName() == name) return &scope;
  for (const QQuickItem* child : scope.childItems()) {
    if (const QQuickItem* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

// Clicks as a player does, between frames: through the start panel and the tutorial, then any answer button whenever
// the game waits for one. Writes down the sounds that each click and each answer should give, in groups of those that
// start together.
class Player final : public Component {
 public:
  std::vector<std::vector<std::string>> expected;
  std::future<std::string> streams;
  bool sawResults = false;

  explicit Player(PrivatePulse& pulse) : pulse(pulse) {}

 private:
  void Awake() override {
    Listen<bool>(TezEvent::GAME_NEXT_QUESTION,
                 [this](bool isCorrect) { expected.back().emplace_back(isCorrect ? "correct" : "wrong"); });
    StartRoutine(Play());
  }

  Routine Play() {
    while (Engine::Current().ActiveSceneName() != "TezRoot") co_await NextFrame();
    co_await Seconds(0.5);
    SendEvent(TezEvent::PLAY_GAME, kGame);
    // A game never played shows its tutorial first.
    while (!FindShown(*Window::Instance().contentItem(), "countdownPanel")) {
      co_await Seconds(0.4);
      for (const char* button : {"tutorialStart", "tutorialNext", "startGame"}) {
        if (Click(button)) break;
      }
    }
    for (int tick = 0; tick < 3; ++tick) expected.push_back({"countdown"});
    while (!GameManager::Instance()->IsGameActive()) co_await NextFrame();
    streams = std::async(std::launch::async, [this] { return pulse.Control({"list", "sink-inputs"}); });

    int answered = 0;
    while (GameManager::Instance()->GameSM()) {
      const auto& game = *GameManager::Instance()->GameSM();
      if (GameManager::Instance()->IsWaitingForInput() && game.QuestionNumber() > answered) {
        if (Click("answer" + std::to_string(std::uniform_int_distribution(0, 1)(random)))) {
          answered = game.QuestionNumber();
          expected.push_back({"click"});
        }
      }
      co_await NextFrame();
    }
    sawResults = FindShown(*Window::Instance().contentItem(), "resultsPanel") != nullptr;
    // The last answer's sound plays out.
    co_await Seconds(1.5);
    Application::Instance().RequestQuit();
  }

  bool Click(const std::string& name) {
    const QQuickItem* item = FindShown(*Window::Instance().contentItem(), QString::fromStdString(name));
    if (!item) return false;
    const QPoint point = item->mapToScene(item->boundingRect().center()).toPoint();
    QMetaObject::invokeMethod(
        qApp, [point] { QTest::mouseClick(&Window::Instance(), Qt::LeftButton, {}, point); }, Qt::QueuedConnection);
    return true;
  }

  PrivatePulse& pulse;
  std::minstd_rand random;
};

std::string Describe(const std::vector<std::vector<std::string>>& groups) {
  std::string text;
  for (const auto& group : groups) text += "[" + fmt::format("{}", fmt::join(group, "+")) + "] ";
  return text;
}

TEST(GameSound, EveryClickCountdownAndAnswerIsHeardInOrderAndWhole) {
  if (!PrivatePulse::IsInstalled()) GTEST_SKIP() << "PulseAudio is not installed";
  Speaker::SetEnvironment();
  PrivatePulse pulse;
  const ScratchDirectory data;
  int count = 1;
  char name[] = "tezmind";
  char* arguments[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  const QGuiApplication application(count, arguments);
  Engine engine({.dataDir = data.path, .seed = 1});
  TezGame::Instance().model.didShowWelcome = true;
  Player& player = engine.Root().AddChild("Player").Add<Player>(pulse);
  engine.LoadScene("TezRoot");

  pulse.StartRecording();
  ASSERT_EQ(RunMainLoop(engine), EXIT_SUCCESS);
  const Recording recording = pulse.StopRecording();
  ASSERT_TRUE(player.sawResults) << "The game did not reach its results";

  const std::string streams = player.streams.get();
  EXPECT_THAT(streams, HasSubstr("application.name = \"Tezmind\""));
  // The name of the installed icons.
  EXPECT_THAT(streams, HasSubstr("application.icon_name = \"org.tezmind.Tezmind\""));
  EXPECT_THAT(streams, HasSubstr("media.role = \"game\""));

  // A click and the answer's sound start in the same buffer of the mixer, or some buffers apart where the game's thread
  // waited for a core between them; the sounds of one question end long before the next begins.
  const std::map<std::string, Samples> files = ReadSoundFiles();
  const std::vector<Stretch> heard = SplitAtSilence(recording.samples, Recording::kRate / 10);
  ASSERT_EQ(heard.size(), player.expected.size()) << "expected " << Describe(player.expected);
  Samples rest = recording.samples;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const std::vector<std::string>& group = player.expected[i];
    std::vector<const Samples*> sounds;
    for (const std::string& sound : group) sounds.push_back(&files.at(sound));
    const std::vector<Match> matches = FitStretch(rest, sounds, heard[i], SoundDevice::kFrames);
    std::map<std::string, Match> found;
    for (std::size_t k = 0; k < group.size(); ++k) found[group[k]] = matches[k];
    for (const auto& [sound, match] : found) {
      EXPECT_TRUE(IsWhole(rest, files.at(sound), match))
          << sound << " in sound " << i + 1 << " of " << Describe(player.expected) << ": gain " << match.gain;
    }
    if (found.contains("click")) {
      EXPECT_LE(found["click"].start, found[player.expected[i].back()].start) << "the click came after the answer";
    }
  }
}

}  // namespace
}  // namespace tez
