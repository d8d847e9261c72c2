/*
 * Ties the fields of the account forms to their views. EmailForm does the shared work: it lowers
 * the address at each edit, and puts the cursor in the first field on opening. RegisterPanel and
 * LoginPanel extend Clear to their own fields and adapt their buttons to the place.
 */
#include "shell/account/FormPanels.h"

#include "data/models/TezLoginFacade.h"
#include "platform/device/SiteSettings.h"
#include "platform/device/TextServices.h"

namespace tez {

void OfferFacebook(const Widget& scope) {
  Widget(scope, "facebook").SetVisible(!Global<SiteSettings>().facebookAppId.empty());
}

EmailForm::EmailForm(const Widget& slot, std::string_view file, std::string_view firstField)
    : TezPanel(slot, file), first(view, firstField) {
  view.On("emailEdited", [this] { InputFieldToLower(); });
}

void EmailForm::Open() {
  Show();
  first.Focus();
}

void EmailForm::Clear() {
  email.SetText("");
  // A reset clears every loaded form, so a hidden one must not take the cursor from the form on
  // screen.
  if (IsVisible()) first.Focus();
}

void EmailForm::InputFieldToLower() const {
  std::string lower = TextServices::ToLower(email.Text());
  // Text already in lower case is left alone, so the cursor is not disturbed and a repeated edit
  // event ends here.
  if (lower == email.Text()) return;
  // Read before the text is replaced, which may move the cursor. If "aNna" is edited at position
  // 2, it becomes "anna" and the cursor returns to 2.
  const int cursor = static_cast<int>(email.GetNumber("cursorPosition"));
  email.SetText(std::move(lower));
  email.Set("cursorPosition", cursor);
}

RegisterPanel::RegisterPanel(const Widget& slot, AccountPlace place) : EmailForm(slot, "RegisterPanel", "name") {
  view.On("nameEdited", [this] { UpdateName(); });
  // Onboarding offers Facebook on the screen before this one.
  if (place == AccountPlace::Menu) {
    OfferFacebook(view);
  } else {
    Widget(view, "facebook").SetVisible(false);
  }
}

void RegisterPanel::Clear() {
  EmailForm::Clear();
  name.SetText("");
  password.SetText("");
  // Passes on the emptied name, so that the facade does not keep the old one.
  UpdateName();
}

void RegisterPanel::UpdateName() const { TezLoginFacade::Instance()->UpdateName(name.Text()); }

LoginPanel::LoginPanel(const Widget& slot, AccountPlace place) : EmailForm(slot, "LoginPanel", "email") {
  OfferFacebook(view);
  view.Set("offersReset", place == AccountPlace::Onboarding);
}

void LoginPanel::Clear() {
  EmailForm::Clear();
  password.SetText("");
}

PasswordResetPanel::PasswordResetPanel(const Widget& slot) : EmailForm(slot, "PasswordResetPanel", "email") {
  Widget(view, "noMail").SetVisible(Global<SiteSettings>().serverUrl.empty());
}

}  // namespace tez
