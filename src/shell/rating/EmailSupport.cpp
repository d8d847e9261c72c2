/*
 * Builds the texts of two mail drafts and passes them to the platform's mail composer. Both share
 * a signature with the app version and profile id; the problem report adds training data, the
 * feedback the kind of account.
 */
#include "shell/rating/EmailSupport.h"

#include "core/TezVersion.h"
#include "data/account/TezUser.h"
#include "data/training/TrainingDataManager.h"
#include "platform/device/Links.h"
#include "platform/device/SiteSettings.h"

namespace tez::EmailSupport {
namespace {

const std::string& Address() { return Global<SiteSettings>().supportAddress; }

// Ends with a line break, so that what the callers append, "Training:" or "Type:", starts on a
// line of its own.
std::string Signature() {
  return fmt::format("--\nApp: Tezmind\nVersion: {}\nPlatform: Google\nID: {}\n", TezVersion::version,
                     TezUser::Instance().model.profileId);
}

}  // namespace

bool IsAvailable() { return !Address().empty(); }

void OpenComposer() {
  const TezTrainingDataModel& training = TrainingDataManager::Instance()->model;
  std::string body =
      fmt::format("<Please describe your problem here>\n\n{}Training: {}\n", Signature(), training.ToString());
  // Adds one line per game, its name and then its level, below the training document.
  for (const auto& [game, level] : training.difficultyData) body += fmt::format("{}: {}\n", EnumName(game), level);
  Links::Instance().ComposeMail(Address(), "Tezmind - Problem", body);
}

// The draft opens without a recipient; the support address stands in the first line of the body
// instead, where the player can read it.
void OpenFeedback() {
  const std::string body = fmt::format("<Please enter feedback here and send to {}>\n\n\n{}Type: {}", Address(),
                                       Signature(), TezUser::Instance().IsAnonymous() ? "Anon" : "Profile");
  Links::Instance().ComposeMail("", "Tezmind - Feedback", body);
}

}  // namespace tez::EmailSupport
