/*
 * Drives the screens around the colour-word puzzle. Awake builds the game on a child object that
 * stays inactive until play, and binds the view's actions; Start then applies the sound setting,
 * fills in the statistics and, a second later, offers help on the first run. A puzzle begins in
 * PlayGame and ends in CloseGame, either through the quit prompt or, once finished, by a touch or
 * the back key. The game component writes its totals into the same model that is read here, so
 * closing refreshes the statistics.
 */
#include "devtools/colourword/TezPrereleaseController.h"

#include <fmt/core.h>

#include "catalogue/TezEvent.h"
#include "games/colourword/PreHelp.h"
#include "platform/device/Audio.h"
#include "platform/device/Links.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Touch.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "shell/rating/RatingManager.h"

namespace tez {
namespace {

using Localisation::Text;

// PreHelpPages supplies the rows, but paging stops at this number, so the two must agree.
constexpr int kHelpPages = 5;
constexpr float kHelpPageWidth = 640;

const Template kScene(
    "TezPrerelease", [](SceneObject& scene) { scene.Add<TezPrereleaseController>(); }, Template::Kind::Scene);

void Click() { Audio::Instance().Play("click"); }
void Show(const Widget& panel) { panel.Set("isVisible", true); }
void Hide(const Widget& panel) { panel.Set("isVisible", false); }

}  // namespace

void TezPrereleaseController::Awake() {
  playGroup = &Object().AddChild("PlayGroup");
  game = &playGroup->Add<PreGameManager>();
  playGroup->SetActive(false);
  StageWidget(view, "stage").Frame(PreBoard::kBounds);
  LoadHelpPages();
  BindActions();

  // A finished puzzle closes at a touch, so the buttons go as soon as the game reports its end.
  Listen(TezEvent::PRE_HIDE_CLOSEGAME_BUTTON, [this] { gamePanel.Set("showsButtons", false); });
  Touch::Instance().rawPressed.Connect(*this, [this](const TouchStart&) { CloseFinishedGame(); });
  Application::Instance().backPressed.Connect(*this, [this] { OnBackPressed(); });
}

void TezPrereleaseController::Start() {
  ApplySound();
  RefreshStatistics();
  Invoke(1, [this] { OfferFirstHelp(); });
}

void TezPrereleaseController::BindActions() {
  OnClick("showPlay", [this] { view.Set("showsStatistics", false); });
  OnClick("showStatistics", [this] { view.Set("showsStatistics", true); });
  OnClick("showSettings", [this] { Show(settingsPanel); });
  OnClick("closeSettings", [this] { Hide(settingsPanel); });
  OnClick("showHelp", [this] {
    // Help reopened within the second before the rewind jumps to the first page at once. The
    // pending rewind is stopped, or it would pull the panel back while the player pages on.
    if (rewindingHelp.IsRunning()) helpSubPanel.Set("x", 0);
    rewindingHelp.Stop();
    Show(helpPanel);
  });
  // Bound without OnClick, because these handlers play the click themselves, also when the back
  // key calls them.
  view.On("nextHelp", [this] { NextHelp(); });
  view.On("closeHelp", [this] { CloseHelp(); });

  OnClick("play", [this] { PlayGame(); });
  OnClick("resetGame", [this] { ConfirmPuzzleReset(*this); });
  OnClick("quitGame", [this] { QuitGame(); });

  view.On("toggleSound", [this] { ToggleSound(); });
  OnClick("rate", RatingManager::OpenRatingURL);
  Widget(view, "rate").SetVisible(RatingManager::HasRatingURL());
  OnClick("newsletter", [] { CustomDebug::Log("The newsletter is no longer offered"); });
  BindLink("twitter", Global<SiteSettings>().twitterPageUrl);
  BindLink("facebook", Global<SiteSettings>().facebookPageUrl);
}

void TezPrereleaseController::OnClick(std::string action, std::function<void()> handler) {
  view.On(std::move(action), [handler = std::move(handler)] {
    Click();
    handler();
  });
}

// The button is shown only if IsWebAddress accepts the address.
void TezPrereleaseController::BindLink(const char* name, const std::string& url) {
  OnClick(name, [url] { Links::Instance().OpenWeb(url); });
  Widget(view, name).SetVisible(Links::IsWebAddress(url));
}

// One press acts on one layer, in the order help, settings, puzzle. In help it pages forward and
// closes on page 5; with none of the three open it does nothing.
void TezPrereleaseController::OnBackPressed() {
  if (helpPanel.IsVisible()) return currentHelp < kHelpPages ? NextHelp() : CloseHelp();
  if (settingsPanel.IsVisible()) return Hide(settingsPanel);
  if (game->Board().isPlaying) return game->Board().isGameOver ? CloseFinishedGame() : QuitGame();
}

void TezPrereleaseController::OfferFirstHelp() {
  // The flag is set and saved before the alert opens, so the offer is not repeated even if the app
  // ends while the alert is up.
  if (std::exchange(model.didShowHelp, true)) return;
  TezPrerelease::Instance().Save();
  Alerts::Instance().Show(*this, {.title = Text("prerelease/welcome/title"),
                                  .message = Text("prerelease/welcome/message"),
                                  .positive = {Text("training/pause/continue")},
                                  .dismissed = [this] { Show(helpPanel); }});
}

void TezPrereleaseController::LoadHelpPages() {
  std::vector<Row> rows;
  for (const TutorialPage& page : PreHelpPages()) {
    rows.push_back({{"sentence", page.sentence}, {"picture", Drawing{page.picture, TutorialPage::bounds}}});
  }
  ListWidget(view, "helpPages").SetRows(std::move(rows));
}

// Serves both paging and reset: before the last page it slides on by one, and on the last it
// returns the count to 1.
void TezPrereleaseController::NextHelp() {
  if (currentHelp < kHelpPages) {
    Click();
    // The count starts at 1, so leaving page 2 slides to 2 * -640 = -1280, where page 3 begins.
    Play(helpSubPanel.Animate("x", static_cast<float>(currentHelp) * -kHelpPageWidth, 0.25f));
    ++currentHelp;
  } else {
    currentHelp = 1;
    // The page number changes at once, the position a second later; showHelp cancels this if it
    // comes first.
    rewindingHelp = Invoke(1, [this] { helpSubPanel.Set("x", 0); });
  }
  helpPanel.Set("page", currentHelp);
}

void TezPrereleaseController::CloseHelp() {
  Click();
  Hide(helpPanel);
  // The slide to the last page may still be running. It is ended here so that it cannot move the
  // panel after the reset that NextHelp makes from that page.
  KillTweens(helpSubPanel.Life());
  NextHelp();
}

void TezPrereleaseController::PlayGame() {
  playGroup->SetActive(true);
  game->StartGame();
  // The previous puzzle, if it was finished, left the buttons hidden.
  gamePanel.Set("showsButtons", true);
  Show(gamePanel);
  Touch::Instance().enabled = true;
}

// The clock stands still while the prompt is up, so that time does not count towards the puzzle.
void TezPrereleaseController::QuitGame() {
  game->stopwatch.Stop();
  // The back key answers neither way, and the puzzle goes on then too.
  const auto resume = [this] {
    // CloseGame clears isPlaying, so the clock is not started again for a puzzle that has been
    // quit.
    if (game->Board().isPlaying) game->stopwatch.Start();
  };
  Alerts::Instance().Show(*this, {.title = Text("prerelease/quit/title"),
                                  .message = Text("prerelease/quit/message"),
                                  .positive = {Text("prerelease/quit/no")},
                                  .negative = Alert::Button{Text("training/pause/quit"), [this] { CloseGame(); }},
                                  .dismissed = resume});
}

void TezPrereleaseController::CloseGame() {
  game->StopGame();
  Hide(gamePanel);
  playGroup->SetActive(false);
  RefreshStatistics();
}

void TezPrereleaseController::CloseFinishedGame() {
  // Raw presses during play and on the menus arrive here too, hence both flags. CloseGame clears
  // them, so a second press does nothing.
  if (!game->Board().isPlaying || !game->Board().isGameOver) return;
  Click();
  CloseGame();
  CheckForReview();
}

// Called only after a finished puzzle, so quitting one cannot repeat the question at an unchanged
// total. A refusal is not stored: a no at 7 games leads to another question at 14, and a yes ends
// them.
void TezPrereleaseController::CheckForReview() {
  const int played = model.totalGamesPlayed;
  if (model.didReview || (played != 7 && played != 14 && played != 29) || !RatingManager::HasRatingURL()) return;
  const auto rate = [this] {
    model.didReview = true;
    TezPrerelease::Instance().Save();
    RatingManager::OpenRatingURL();
  };
  Alerts::Instance().Show(*this, {.title = Text("prerelease/review/title"),
                                  .message = Text("prerelease/review/message"),
                                  .positive = {Text("prerelease/review/yes"), rate},
                                  .negative = Alert::Button{Text("prerelease/review/no")}});
}

void TezPrereleaseController::RefreshStatistics() const {
  TextWidget(view, "totalGames").SetNumber(model.totalGamesPlayed);
  TextWidget(view, "totalPerfect").SetNumber(model.totalGamesPerfect);
  // Fractions are dropped: 3725.8 seconds show as 01:02:05.
  const auto seconds = static_cast<long>(model.totalTimePlayed);
  TextWidget(view, "totalTime")
      .SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
  // Without a completed puzzle there is nothing to divide by, and the averages keep the text they
  // have.
  if (model.totalGamesPlayed <= 0) return;

  const auto average = [&](float total) {
    return fmt::format("{:.1f}", total / static_cast<float>(model.totalGamesPlayed));
  };
  TextWidget(view, "averageTime").SetText(average(model.totalTimePlayed));
  TextWidget(view, "averageGuesses").SetText(average(static_cast<float>(model.totalGuesses)));
}

void TezPrereleaseController::ToggleSound() {
  model.isSoundActive = !model.isSoundActive;
  ApplySound();
  TezPrerelease::Instance().Save();
  // The click follows the change of volume, so it is heard when the sound comes on and silent when
  // it goes off.
  Click();
}

void TezPrereleaseController::ApplySound() const {
  Audio::Instance().masterVolume = model.isSoundActive ? 1 : 0;
  ToggleWidget(view, "sound").SetOn(model.isSoundActive);
}

}  // namespace tez
