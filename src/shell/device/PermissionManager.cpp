/*
 * Two seconds after the start, asks for access to storage, with two saved flags remembering how
 * far the asking has come. While the first flag is unset, an explanation precedes the request;
 * once it is set, the request goes out directly. OnResult takes a refusal further: to a second
 * explanation, to a reset of both flags, or to an offer of the settings page.
 */
#include "shell/device/PermissionManager.h"

#include "data/models/TezGame.h"
#include "platform/device/Localisation.h"
#include "platform/device/SiteSettings.h"
#include "platform/ui/Alert.h"

namespace tez {
namespace {

using Localisation::Text;

constexpr std::string_view kStorage = "android.permission.READ_EXTERNAL_STORAGE";

void OfferSystemSettings() {
  const auto open = [] { Permissions::Instance().settingsPageRequested.Emit(Global<SiteSettings>().applicationId); };
  Alerts::Instance().Show({.title = Text("popup/title/warning"),
                           .message = Text("popup/message/permission3"),
                           .positive = {Text("popup/button/grant"), open},
                           .negative = Alert::Button{Text("popup/button/ignore")}});
}

}  // namespace

void PermissionManager::Start() {
  Invoke(2, [this] { InitPermissions(); });
}

void PermissionManager::InitPermissions() {
  CustomDebug::Log("PERMISSIONS: Initializing Permissions");
  TezGame& settings = TezGame::Instance();
  if (std::exchange(settings.model.didShowFirstPermissions, true)) {
    CustomDebug::Log("PERMISSIONS: Second permissions");
    return RequestPermissions();
  }
  settings.Save();
  CustomDebug::Log("PERMISSIONS: First permissions");
  // With the permission already granted, the flag has still been saved but no popup appears.
  if (!Permissions::Instance().isGranted(kStorage)) ExplainThenRequest("popup/message/permission1");
}

void PermissionManager::RequestPermissions() {
  if (Permissions::Instance().isGranted(kStorage)) {
    return CustomDebug::Log("User already granted all these permissions: {}", kStorage);
  }
  // The answer can arrive after this object is gone, so the callback holds a weak reference and
  // tests it first.
  Permissions::Instance().request(kStorage, [self = Weak(*this)](PermissionResult result) {
    if (self) self->OnResult(result);
  });
}

void PermissionManager::OnResult(PermissionResult result) {
  const bool denied = result.status == PermissionStatus::Denied;
  CustomDebug::Log("Permission [{}] is [{}], should show explanation?: {}", kStorage, denied ? "Denied" : "Granted",
                   result.shouldExplain);
  if (!denied) return;
  // On Android, a refusal that calls for no explanation usually means that the system will not ask
  // again, which leaves the settings page as the way to grant it.
  if (!result.shouldExplain) return OfferSystemSettings();

  TezGame& settings = TezGame::Instance();
  // This flag is saved too, so a first refusal in one run and a second in the next still add up to
  // two.
  if (std::exchange(settings.model.didShowSecondPermissions, true)) {
    // Twice is enough for one run. The next starts over.
    settings.model.didShowFirstPermissions = false;
    settings.model.didShowSecondPermissions = false;
  } else {
    ExplainThenRequest("popup/message/permission2");
  }
  settings.Save();
}

void PermissionManager::ExplainThenRequest(std::string_view messageTerm) {
  Alerts::Instance().Show(*this, {.message = Text(messageTerm),
                                  .positive = {Text("training/pause/continue")},
                                  .dismissed = [this] { RequestPermissions(); }});
}

}  // namespace tez
