#pragma once

#include <string>
#include <string_view>

#include "data/account/Credentials.h"
#include "platform/ui/Widgets.h"
#include "shell/panels/TezPanel.h"

// The account forms. They hold what is typed; the scene that shows one binds its buttons.
namespace tez {

// Where a form is shown: to a newcomer, or to a player who has an anonymous account.
enum class AccountPlace { Onboarding, Menu };

// Facebook buttons show only where its login is set up.
void OfferFacebook(const Widget& scope);

// A form with an address, which is kept in lower case as it is typed.
class EmailForm : public TezPanel {
 public:
  // Shows the form with the cursor in its first field.
  void Open();
  // Empties the fields.
  virtual void Clear();

  std::string Email() const { return email.Text(); }
  // Puts the cursor in the field: "name", "email" or "password".
  void FocusField(std::string_view name) const { FieldWidget(view, name).Focus(); }

 protected:
  EmailForm(const Widget& slot, std::string_view file, std::string_view firstField);

 private:
  void InputFieldToLower() const;

  FieldWidget email{view, "email"};
  FieldWidget first;
};

class RegisterPanel final : public EmailForm {
 public:
  RegisterPanel(const Widget& slot, AccountPlace place);

  void Clear() override;

  std::string Name() const { return name.Text(); }
  EmailCredential Credential() const { return {Email(), password.Text()}; }

 private:
  void UpdateName() const;

  FieldWidget name{view, "name"};
  FieldWidget password{view, "password"};
};

class LoginPanel final : public EmailForm {
 public:
  LoginPanel(const Widget& slot, AccountPlace place);

  void Clear() override;

  EmailCredential Credential() const { return {Email(), password.Text()}; }

 private:
  FieldWidget password{view, "password"};
};

class PasswordResetPanel final : public EmailForm {
 public:
  explicit PasswordResetPanel(const Widget& slot);
};

}  // namespace tez
