#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/SceneView.h"
#include "shell/account/AccountForms.h"

namespace tez {

// The main menu's account screens: tying an identity to an anonymous account, logging in to another account, and
// signing out. The slot lies above the settings, whose buttons lead here.
class AccountScreens final : public Component {
 public:
  explicit AccountScreens(const Widget& slot) : view(*this, "AccountScreens", slot) {}

  void ShowSignUp();
  void ShowLogIn();
  // The button is disabled for as long as the request runs.
  void AuthSignOut(const Widget& settingsSignOutButton);

  // Closes the form that is open, unless a request is in flight. False when the key is for someone else.
  bool HandleBack();

 private:
  void Awake() override;

  void SignUpFacebookAttach();
  void SignUpEmailAttach();
  void Attached(std::string method);

  void LogInFacebookPrompt();
  void LogInEmailPrompt();
  void WarnOfOverwriting(std::string message, std::function<void()> logIn) const;
  void Completed() const;

  SceneView view;
  AccountForms forms{*this, view, AccountPlace::Menu};
};

}  // namespace tez
