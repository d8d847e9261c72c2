#include <QGuiApplication>
#include <QTest>
#include <atomic>
#include <random>
#include <thread>

#include "catalogue/TezEvent.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/desktop/MainLoop.h"
#include "platform/qt/Window.h"
#include "platform/qt/WorldItem.h"
#include "platform/ui/Application.h"
#include "shell/TezRootController.h"
#include "shell/host/GameHost.h"
#include "support/autoplay/Screen.h"
#include "support/bench/Figures.h"
#include "support/bench/Measurements.h"
#include "support/bench/VisibleItem.h"
#include "support/bench/YearOfPlay.h"

namespace tez {
namespace {

constexpr int kTaps = 200;
// Moving pieces, which keep the window busy, and answer buttons.
constexpr TezGameType kGames[] = {TezGameType::Game048, TezGameType::Game028};
// Shortens the waits between the questions. Answers are timed in real time all the same.
constexpr float kHaste = 8;

// Stands in for the display server. On a thread of its own, so at any moment of a frame, it stamps a click with the
// system's clock in whole milliseconds and puts it into Qt's queue of window system events.
class Mouse {
 public:
  void ClickSoon(QPointF position) {
    const std::chrono::microseconds delay(std::uniform_int_distribution(0, 50'000)(random));
    isBusy = true;
    thread = std::jthread([this, position, delay, window = &Window::Instance()] {
      std::this_thread::sleep_for(delay);
      const Instant now = Now();
      arrival = now;
      const auto stamp =
          static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count());
      qt_handleMouseEvent(window, position, position, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                          stamp);
      arrival = Instant();
      qt_handleMouseEvent(window, position, position, {}, Qt::LeftButton, QEvent::MouseButtonRelease, {}, stamp);
      isBusy = false;
    });
  }

  std::atomic<bool> isBusy = false;
  // Of the press that is on its way, else zero.
  std::atomic<Instant> arrival;

 private:
  std::minstd_rand random;
  std::jthread thread;
};

// Answers at random, and compares the time that the game records with the true one.
class Tapper final : public Component {
 public:
  std::vector<double> errors;
  std::vector<double> waits;

 private:
  static const GameManager& Game() { return *GameManager::Instance(); }

  void Awake() override {
    screen = &Object().Add<Screen>();
    Listen(TezEvent::GAME_ENABLE_BUTTONS, [this] { opened = Now(); });
    Listen(TezEvent::GAME_DISABLE_BUTTONS, [this] { Compare(); });
    StartRoutine(Play());
  }

  Routine Play() {
    while (Engine::Current().ActiveSceneName() != "TezRoot") co_await NextFrame();
    Engine::Current().clock.timeScale = kHaste;
    for (std::size_t round = 0; std::ssize(errors) < kTaps && round < kTaps; ++round) {
      co_await Seconds(1);
      Begin(kGames[round % std::size(kGames)]);
      while (Game().GameSM() || mouse.isBusy) {
        if (Game().IsWaitingForInput() && !mouse.isBusy) Aim();
        co_await NextFrame();
      }
    }
    Application::Instance().RequestQuit();
  }

  static void Begin(TezGameType game) {
    TrainingDataManager::Instance()->SetDifficulty(game, kMeasuredLevel);
    SendEvent(TezEvent::PLAY_GAME, game);
    Engine::Current().Scene().Get<TezRootController>()->Host().StartGame();
  }

  void Aim() {
    const Window& window = Window::Instance();
    if (const QQuickItem* button = FindVisibleItem(*window.contentItem(), "answer0")) {
      mouse.ClickSoon(button->mapToScene(button->boundingRect().center()));
    } else if (const SeenPieces pieces = screen->Pieces(); !pieces.empty()) {
      const Vec2 place = pieces[pieces.size() / 2].position;
      mouse.ClickSoon(window.World().mapToScene(window.World().Camera().map(QPointF(place.x, place.y))));
    }
  }

  void Compare() {
    // A question may also end by itself.
    if (QGuiApplication::mouseButtons() == Qt::NoButton || mouse.arrival.load() == Instant()) return;
    const Instant arrival = mouse.arrival;
    const double recorded = Game().GameSM()->stepQuestionTimeSpent * 1000;
    errors.push_back(std::abs(recorded - Milliseconds(arrival - opened).count()));
    waits.push_back(MillisecondsSince(arrival));
  }

  Screen* screen = nullptr;
  Mouse mouse;
  Instant opened;
};

}  // namespace

void MeasureTaps(const std::filesystem::path& dataDir) {
  int count = 1;
  char name[] = "tezmind";
  char* arguments[] = {name, nullptr};
  const QGuiApplication application(count, arguments);
  Engine engine({.dataDir = dataDir, .seed = 1});
  const Tapper& tapper = engine.Root().AddChild("Tapper").Add<Tapper>();
  engine.LoadScene("TezStartup");
  if (RunMainLoop(engine) != EXIT_SUCCESS || std::ssize(tapper.errors) < kTaps) {
    throw std::runtime_error("the taps did not reach the game");
  }
  Report("tap_error_ms", Percentile(tapper.errors, 99), "ms");
  Report("tap_wait_ms", Percentile(tapper.waits, 99), "ms");
}

}  // namespace tez
