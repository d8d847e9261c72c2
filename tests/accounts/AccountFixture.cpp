/*
 * Turns the program's asynchronous calls into plain ones for the tests, and plays the part of a
 * player with several devices. The account helpers pass their call to Await, which records the
 * ending, lets the work finish and returns a number to compare. Other helpers look at what the
 * account itself holds, or at the files on disk. SwitchOn replaces the running engine, while the
 * scratch directory keeps the files of the devices used before.
 */
#include "AccountFixture.h"

#include <fstream>

#include "core/CompressedText.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/models/TezUserInfo.h"
#include "platform/online/BrainCloudWrapper.h"

namespace tez {

TezResponseAction AccountFixture::Record(Ending& ending) {
  ending = kUnanswered;
  // Both callbacks write to the caller's variable, which must therefore outlive the action. The
  // exchange stores the new ending and hands back the old one, so a second answer, of either sort,
  // finds something other than kUnanswered and fails the test.
  const auto end = [&ending](Ending how) { EXPECT_EQ(std::exchange(ending, how), kUnanswered); };
  return {[end](const TezSuccessData&) { end(kSuccess); },
          [end](const TezErrorData& error) { end(error.reason_code); }};
}

Ending AccountFixture::Await(const std::function<void(const TezResponseAction&)>& call) {
  Ending ending;
  call(Record(ending));
  // The action refers to the local variable, so the work has to finish before the return. A call
  // that got no answer by then returns kUnanswered.
  Settle();
  return ending;
}

Ending AccountFixture::SignUpAnonymously() {
  return Await([](const auto& action) { Auth().AnonymousSignUp(action); });
}

Ending AccountFixture::SignUp(const EmailCredential& credential) {
  return Await([&](const auto& action) { Auth().EmailSignUp(credential, action); });
}

Ending AccountFixture::SignIn(const EmailCredential& credential) {
  return Await([&](const auto& action) { Auth().EmailSignIn(credential, action); });
}

Ending AccountFixture::SignInSilently() {
  return Await([](const auto& action) { Auth().IsLoggedIn(action); });
}

Ending AccountFixture::SignOut() {
  return Await([](const auto& action) { Auth().SignOut(action); });
}

Ending AccountFixture::Sync() {
  return Await([](const auto& action) { TezBCEntityUtility::Instance()->Sync(action); });
}

Ending AccountFixture::SyncLosingTheReplies(bool storeIdsKept) {
  using enum TezBCEntityType;
  std::map<TezBCEntityType, std::pair<std::optional<std::string>, std::optional<TezBCAgreedCopy::EntityVersion>>>
      before;
  for (const TezBCEntityType type : {TrainingData, UserInfo}) {
    // The copies are taken before the sync, because the sync replaces them when the account
    // acknowledges a document.
    before[type] = {TezBCAgreedCopy::Load(type), TezBCAgreedCopy::LoadVersion(type)};
  }
  const Ending ending = Sync();
  const std::map<std::string, std::string> storeIds =
      storeIdsKept ? LastStoreIds() : std::map<std::string, std::string>();
  bool stored = false;
  for (const auto& [type, agreedAt] : before) {
    const auto& [agreed, heldAt] = agreedAt;
    const std::optional<std::string> sent = TezBCAgreedCopy::Load(type);
    // Without an earlier copy there is nothing to go back to, and an unchanged copy means that
    // nothing new was agreed on.
    if (!agreed || !sent || agreed == sent) continue;
    TezBCAgreedCopy::Keep(type, *agreed, heldAt);
    const auto storeId = storeIds.find(std::string(EnumName(type)));
    // A kind without a known store id is noted with an empty one, which is also what storeIdsKept
    // = false leads to.
    TezBCAgreedCopy::Sending(type, *sent, storeId == storeIds.end() ? "" : storeId->second);
    stored = true;
  }
  // If the sync changed neither document, no reply could be lost and the calling test would prove
  // nothing.
  EXPECT_TRUE(stored) << "nothing was stored";
  return ending;
}

nlohmann::json AccountFixture::AccountEntities() {
  std::string state;
  // There is no error callback: a failed read leaves the text empty, and parsing it then throws,
  // which fails the test.
  AuthManager::Client().ReadUserState({[&](const std::string& reply) { state = reply; }, nullptr});
  Settle();
  return nlohmann::json::parse(state)["data"]["entities"];
}

std::map<std::string, std::string> AccountFixture::LastStoreIds() {
  std::map<std::string, std::string> last;
  for (const auto& entity : AccountEntities()) {
    // The last id in the list is the newest. An entity without ids gets no entry.
    if (!entity["storeIds"].empty()) last[entity["entityType"]] = entity["storeIds"].back();
  }
  return last;
}

std::map<std::string, std::string> AccountFixture::AccountHolds() {
  std::map<std::string, std::string> held;
  for (const auto& entity : AccountEntities()) {
    const std::string type = entity["entityType"];
    // Content that cannot be decompressed appears as empty text instead of stopping the test.
    held[type] = Decompress(entity["data"]["kDataObject:" + type].get<std::string>()).value_or("");
  }
  return held;
}

void AccountFixture::SwitchOn(const std::string& device, std::chrono::seconds clockError) {
  const std::filesystem::path dataDir = scratch.path / device;
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "site.json") << nlohmann::json(site);
  // The old device's error is taken out and the new one's put in. If the old clock is 5 minutes
  // fast and reads 12:05, a device that is 2 minutes slow starts at 12:05 - 5 - 2 + 1 = 11:59,
  // when the true time is 12:01. UtcNow must be read before the engine is replaced.
  const UtcTime later = UtcNow() - std::exchange(currentClockError, clockError) + clockError + std::chrono::minutes(1);
  engine.emplace(Engine::Options{.dataDir = dataDir, .steppedFrom = later, .seed = later.time_since_epoch().count()});
}

void AccountFixture::Play(TezGameType game, int score, int level) {
  // The step of a minute gives games played in a row different times. The score is stored with the
  // difficulty it was played at, and the new level is set afterwards.
  engine->clock.Advance(60);
  DBScore{game, Training().GetDifficulty(game), score, UtcNow()}.Insert();
  Training().SetDifficulty(game, level);
}

void AccountFixture::TrainToday() {
  Training().ResetTraining();
  // Six steps lead from a reset training to Done, and each also counts one game in the profile.
  for (int game = 0; game < 6; ++game) {
    Training().CalculateNextState();
    TezUserInfo::Instance().CountGame(true);
  }
  EXPECT_EQ(Training().model.state, TezTrainingState::Done);
}

std::string AccountFixture::InTheFormerForm(const std::string& profile) {
  nlohmann::json document = nlohmann::json::parse(profile);
  // Erasing a member that the document lacks does nothing, so an older profile passes through
  // unharmed.
  for (const char* member : {"trainedDays", "countedOn", "changedAt", "sentBy"}) document.erase(member);
  return document.dump();
}

std::vector<std::string> AccountFixture::PlacesThatShow(const std::string& secret) const {
  std::vector<std::string> places;
  if (log.Contains(secret)) places.push_back("the log");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.path)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    // The file is read whole and as raw bytes, so no match is split between two reads. Text inside
    // compressed or encrypted content is not found, which is what the tests rely on.
    const std::string content(std::istreambuf_iterator<char>(file), {});
    if (content.find(secret) != std::string::npos) places.push_back(entry.path());
  }
  return places;
}

}  // namespace tez
