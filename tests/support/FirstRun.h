#pragma once

#include "support/UiTest.h"

// A new player's way into the app, by clicks.
namespace tez {

// Starts the app, and waits until the silent sign-in, which starts once the first screen is up, has been answered.
inline void Launch(UiTest& test) {
  test.Open("TezStartup");
  while (test.engine->IsStarting()) test.Step();
  test.Step();
  test.Settle();
  test.Step();
}

// From the welcome screen to the sign-up screen, ticking nothing.
inline void SkipQuestionnaire(UiTest& test) {
  test.Click("onboardingWelcome/start");
  while (test.ui->IsVisible("questionnaire")) test.Click("questionnaire/next");
}

// From a first launch to the started scene "TezRoot", with an anonymous account.
inline void ReachMainMenu(UiTest& test) {
  Launch(test);
  SkipQuestionnaire(test);
  test.Click("onboardingSignUp/later");
  test.Settle();
  test.Step();
  ASSERT_EQ(test.engine->ActiveSceneName(), "TezRoot");
}

// Waits for the welcome, which opens by itself a moment after the menu, and through the moments in which it passes over
// the keys meant for the screen before it.
inline void WaitForWelcome(UiTest& test) {
  ASSERT_TRUE(test.RunUntil([&test] { return test.ui->IsVisible("welcomePanel"); }));
  test.RunFor(0.4);
}

}  // namespace tez
