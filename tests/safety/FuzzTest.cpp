/*
 * Feeds damaged copies of valid input to the code that reads texts, stored documents, cloud
 * payloads, news, settings, server replies and service requests. Most tests first build a player
 * with MakeProgress(), keep the good data, and then let Repeat() spoil a fresh copy in each round,
 * so that damage does not pile up. UseProgress() then works with whatever was accepted and checks
 * that levels stay in range and that a day of training can still be finished. The first test
 * instead replays fixed inputs.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>

#include "Mutator.h"
#include "core/DateText.h"
#include "core/Email.h"
#include "data/account/AuthManager.h"
#include "data/account/TezUser.h"
#include "data/cloud/FirebaseServer.h"
#include "data/cloud/TezBCEntityUtility.h"
#include "data/database/DBTraining.h"
#include "data/models/TezGame.h"
#include "data/models/TezOnboardingController.h"
#include "data/models/TezUserInfo.h"
#include "data/training/TezBrainQuotient.h"
#include "data/training/TrainingDataManager.h"
#include "framework/GameManager.h"
#include "platform/device/Preferences.h"
#include "platform/device/SiteSettings.h"
#include "service/AccountService.h"
#include "service/RemoteValues.h"
#include "support/Loopback.h"
#include "support/UiTest.h"

// Every reader of outside data gets spoilt copies of good data, and what it accepts is then put to use. Most faults
// show as a sanitizer's report or an exception.
namespace tez {
namespace {

using namespace std::chrono_literals;
using enum TezGameType;

class FuzzTest : public UiTest {
 protected:
  // That many rounds, times the environment variable TEZ_FUZZ.
  void Repeat(int rounds, const std::function<void()>& round) {
    // With TEZ_FUZZ=10, a test of 40 rounds runs 400. A value that does not start with a number
    // makes std::stoi throw.
    if (const char* factor = std::getenv("TEZ_FUZZ")) rounds *= std::stoi(factor);
    // Stops after the first round that fails, so the round number in the message is the one to
    // look at.
    for (int i = 0; i < rounds && !HasFailure(); ++i) {
      round();
      // An exception that the game caught and logged counts as a failure too. The log is cleared
      // after each round, so that an entry is blamed on its own round.
      EXPECT_THAT(log.Lines(LogLevel::Exception), testing::IsEmpty()) << "round " << i;
      log.Clear();
    }
    RecordProperty("rounds", rounds);
  }

  // A player with something of everything.
  void MakeProgress() {
    AuthManager::Instance()->AnonymousSignUp({});
    Settle();
    TezGame::Instance().model.didShowWelcome = true;
    TezGame::Instance().Save();
    TezOnboardingController::Instance()->FinalizeOnboarding({true, false, true});
    TezUserInfo::Instance().AddFavoriteGame(Game002);
    TezUserInfo::Instance().NextSorting();
    Training().ResetTraining();
    for (const TezGameType game : {Game001, Game001, Game002}) {
      // Moves the clock between games so that the rows, two of them for Game001, get different
      // times.
      engine->clock.Advance(60);
      const DBScore row{game, 20, Random::Range(0, 5000), UtcNow()};
      row.Insert();
      Training().SetDifficulty(game, 21);
      Training().SetTodaysScore(row);
      Training().CalculateNextState();
    }
    DBTraining::Insert(std::vector<DBTraining>{{UtcNow() - 24h}, {UtcNow() - 48h}});
    FirebaseServer::Instance().Connect();
    Settle();
    Step();
  }

  // Each kind of cloud entity with the JSON of its data.
  static std::map<std::string, std::string> Payloads() {
    return {{"Scores", SerializeObject(DBScore::SelectAll())},
            {"Trainings", SerializeObject(DBTraining::Data())},
            {"TrainingData", Training().model.ToString()},
            {"UserInfo", TezUserInfo::Instance().model.ToString()},
            {"OnboardingModel", TezOnboardingController::Instance()->model.ToString()}};
  }

  // Wraps each payload as the entity of a successful reply, with its type doubling as its id. The
  // text for "Scores", for example, ends up compressed under the key "kDataObject:Scores".
  static std::string ReplyWith(const std::map<std::string, std::string>& payloads) {
    Json entities = Json::array();
    for (const auto& [type, json] : payloads) {
      entities.push_back({{"entityId", type},
                          {"entityType", type},
                          {"version", 1},
                          {"updatedAt", 1},
                          {"data", {{"kDataObject:" + type, Compress(json)}}}});
    }
    const Json data = {
        {"sessionId", "s"}, {"profileId", "p"}, {"playerName", "Ada"}, {"newUser", false}, {"entities", entities}};
    return Json{{"status", 200}, {"data", data}}.dump();
  }

  // As on a new device, which takes all that the account has.
  void TakeSpoiltPayloads(std::map<std::string, std::string> payloads) {
    // The map is a copy, so the caller's good payloads stay as they are. Spoiling comes before
    // ReplyWith() compresses the text, so the damage gets past decompression and reaches the
    // readers of the JSON.
    for (auto& [type, json] : payloads) json = mutator.Document(json);
    // The local rows and models are cleared before the reply is handed in; otherwise what the
    // device already has could stand in for what the payloads should bring.
    DBScore::DeleteAll();
    DBTraining::DeleteAll();
    TezOnboardingController::Instance()->ResetModel(std::nullopt);
    TezBCEntityUtility::Instance()->OnProfileChanged();
    TezBCEntityUtility::Instance()->SyncResponse(TezSuccessData(ReplyWith(payloads)));
    Settle();
  }

  // What the menu and a day of play do with the data.
  void UseProgress() {
    Training().MigrateToDBTraining();
    Training().ResetTraining();
    // Taken in about half of the rounds, so that the levels are used both as they were read and as
    // recalculated.
    if (mutator.Below(2) == 0) Training().RecalculateDifficultyLevel();
    for (const TezGameType game : TezUserInfo::Instance().GetGameList()) {
      // Whatever the data said, a level has to lie between 1 and 100. A failure leaves only this
      // method, and Repeat() then starts no further round.
      ASSERT_THAT(Training().GetDifficulty(game), testing::AllOf(testing::Ge(1), testing::Le(100)));
    }
    TezBrainQuotient::UpdateBQ();
    TezBrainQuotient::OverallPercentile();
    DBTraining::CalculateStreak();
    DBTraining::WeekdayAnalysis();
    TezOnboardingController::Instance()->UnlockedCategories();
    TezUserInfo::Instance().NextSorting();
    Training().ChangeCurrentGame(false);
    // One step for each category has to be enough to finish the day from any state the data left
    // behind, and steps after the end must not leave Done again.
    for (int game = 0; game < kCategoryCount; ++game) Training().CalculateNextState();
    EXPECT_EQ(Training().model.state, TezTrainingState::Done);
  }

  static TrainingDataManager& Training() { return *TrainingDataManager::Instance(); }

  // Takes its seed from the gtest flag random_seed, so a failing run can be repeated with the same
  // flag and the same TEZ_FUZZ. Adding or reordering calls to the mutator changes all the damage
  // that follows.
  Mutator mutator{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(FuzzTest, WhatOnceBroke) {
  MakeProgress();
  TezBCEntityUtility::Instance()->OnProfileChanged();
  // The smallest int and 1001 both lie outside the levels 1 to 100 that UseProgress() demands, and
  // the count of days is already the largest int.
  TezBCEntityUtility::Instance()->SyncResponse(
      TezSuccessData(ReplyWith({{"TrainingData", R"({"difficultyData": {"Game001": -2147483648, "Game002": 1001}})"},
                                {"UserInfo", R"({"totalDaysTrained": 2147483647})"}})));
  UseProgress();
  // Finishing a day must leave the count at its limit, as adding one more would overflow.
  EXPECT_EQ(TezUserInfo::Instance().model.totalDaysTrained, 2147483647);

  // The 200,000 brackets are balanced, so the text is valid JSON and only its depth is the
  // trouble: a reader that calls itself for each level would run out of stack.
  const std::string abyss = R"({"data": {"sessionId": "s", "profileId": "p", "x": )" + std::string(200'000, '[') +
                            std::string(200'000, ']') + "}}";
  std::ofstream(scratch.path / "news.json") << abyss;
  EXPECT_EQ(ReadRemoteValues(scratch.path).status, 403);

  WebServer backend;
  backend.routes->Post("/v1/.*", [&](const auto&, auto& response) { response.set_content(abyss, "application/json"); });
  backend.Start();
  Relaunch();
  // Set after the relaunch and before the first request, so that the login goes to this server.
  Global<SiteSettings>().serverUrl = backend.url;
  std::optional<TezErrorType> error;
  AuthManager::Instance()->IsLoggedIn({{}, [&](const TezErrorData& failure) { error = failure.Type(); }});
  Settle();
  // A reply that cannot be read is reported like a server that cannot be reached.
  EXPECT_EQ(error, TezErrorType::NetworkTimedOut);
}

TEST_F(FuzzTest, Texts) {
  const std::string compressed = Compress(R"({"scores": [100, 100, 100, 100], "name": "Zoë Zoë Zoë Zoë Zoë"})");
  Repeat(2000, [&] {
    // Bytes that Decompress() refuses become an empty text, which makes the round trip as well.
    // Whatever it accepts has to come back unchanged.
    const std::string text = Decompress(mutator.Bytes(compressed)).value_or("");
    EXPECT_EQ(Decompress(Compress(text)).value_or(""), text);
    if (const auto time = ParseDateTime(mutator.Bytes("2025-03-12T08:30:05.25+01:00"))) Calendar::DateOf(*time);
    // Only has to return; the answer is ignored. The two-byte "ü" lets the damage split a
    // character.
    IsEmailValid(mutator.Bytes("ada.lovelace@bücher.example.org"));
  });
}

TEST_F(FuzzTest, StoredDocuments) {
  MakeProgress();
  std::map<std::string, std::string> documents;
  for (const std::string& key : Preferences::Instance().Keys()) {
    // Such as the device's id, which is no document.
    const std::string value = Preferences::Instance().GetString(key);
    // The account is stored compressed, so Json::accept() would not pick it; its key is let in by
    // name, and its JSON is taken from the model below.
    if (key == TezUserModel::kModelKey || Json::accept(value)) documents[key] = value;
  }
  const std::string account = TezUser::Instance().model.ToString();
  ui.reset();
  Repeat(25, [&] {
    for (const auto& [key, json] : documents) {
      const bool isAccount = key == TezUserModel::kModelKey;
      // The account is compressed again after the damage, so that the change lands in its JSON and
      // not in the compressed bytes.
      Preferences::Instance().SetString(key, isAccount ? Compress(mutator.Document(account)) : mutator.Document(json));
    }
    Sandbox::Relaunch();
    // Runs before the login, while the progress still comes from the spoilt documents alone.
    UseProgress();
    // An absurd old streak leaves thousands of days, which would slow down every later round.
    DBTraining::DeleteAll();
    AuthManager::Instance()->IsLoggedIn({});
    FirebaseServer::Instance().Connect();
    Settle();
  });
}

TEST_F(FuzzTest, CloudPayloads) {
  MakeProgress();
  const auto payloads = Payloads();
  // TakeSpoiltPayloads() clears the last round's progress itself, so no relaunch is needed in
  // between.
  Repeat(40, [&] {
    TakeSpoiltPayloads(payloads);
    UseProgress();
  });
}

TEST_F(FuzzTest, CloudPayloadsOnTheScreens) {
  MakeProgress();
  const auto payloads = Payloads();
  Open("TezRoot");
  Repeat(5, [&] {
    TakeSpoiltPayloads(payloads);
    Training().ResetTraining();
    // The main tab comes last, so that each round starts from the same place.
    for (const char* button : {"gamesTabButton", "statisticsTabButton", "showScores", "mainTabButton"}) {
      Click(button);
      ui->Render();
    }
    GameManager::Instance()->Load(Game001, false);
    GameManager::Instance()->Initiate();
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->IsWaitingForInput(); }));
    GameManager::Instance()->Destroy();
  });
}

TEST_F(FuzzTest, News) {
  MakeProgress();
  const std::string news = SerializeObject(FirebaseServer::Instance().remoteConfig.news);
  Open("TezRoot");
  Click("showNews");
  Repeat(20, [&] {
    // The temporary stream is destroyed at the end of the statement, so the file is complete
    // before the sync asks for it.
    std::ofstream(scratch.path / "service/news.json") << mutator.Document(news);
    engine->clock.Advance(120);
    FirebaseServer::Instance().SyncRemoteConfig();
    Settle();
    Step();
    ui->Render();
  });
}

TEST_F(FuzzTest, SiteSettingsFile) {
  const std::string settings = R"({"serverUrl": "http://127.0.0.1:1", "keyring": "off", "facebookRedirectPort": "0"})";
  Repeat(200, [&] {
    std::ofstream(scratch.path / "site.json") << mutator.Document(settings);
    // The applicationId is not among the settings written here, so damage to the others must not
    // change it.
    EXPECT_EQ(SiteSettings().applicationId, Global<SiteSettings>().applicationId);
  });
}

TEST_F(FuzzTest, BackendReplies) {
  MakeProgress();
  const std::vector<DBScore> played = DBScore::SelectAll();
  const std::string success = ReplyWith(Payloads());
  const std::string refusal = R"({"status": 401, "reason_code": 40303, "status_message": "no session"})";
  const std::string values = ReadRemoteValues(scratch.path).body;

  std::mutex mutex;
  // The handler runs on the server's threads while UseProgress() draws from mutator on this one,
  // so it gets a mutator of its own. The mutex keeps concurrent requests from sharing that one
  // unguarded.
  Mutator spoiler(mutator.Below(1'000'000));
  WebServer backend;
  backend.routes->Post("/v1/.*", [&](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // About one reply in eight is a refusal. The status picks the body first; among the successes,
    // only config/read gets the remote values.
    response.status = spoiler.Below(8) == 0 ? 401 : 200;
    const std::string& good = response.status != 200 ? refusal : request.path == "/v1/config/read" ? values : success;
    response.set_content(spoiler.Document(good), "application/json");
  });
  backend.Start();
  ui.reset();
  Sandbox::Relaunch();
  Global<SiteSettings>().serverUrl = backend.url;

  Repeat(20, [&] {
    int endings = 0;
    // Counts success and failure alike. Two calls have to make exactly two endings: fewer means
    // one was left hanging, more means one was answered twice.
    const auto count = [&](const auto&) { ++endings; };
    AuthManager::Instance()->AnonymousSignIn({count, count});
    TezBCEntityUtility::Instance()->Sync({count, count});
    engine->clock.Advance(120);
    FirebaseServer::Instance().SyncRemoteConfig();
    Settle();
    EXPECT_EQ(endings, 2);
    UseProgress();
  });
  // A spoilt reply can still be a well-formed one, whose rows are then the account's; but the rows played here are
  // neither lost nor doubled.
  const std::vector<DBScore> kept = DBScore::SelectAll();
  // A count of 0 would be a lost row and 2 a doubled one.
  for (const DBScore& row : played) EXPECT_EQ(std::ranges::count(kept, row), 1) << SerializeObject(kept);
}

TEST_F(FuzzTest, ServiceRequests) {
  AccountService service(
      {.directory = scratch.path, .logFailure = [](const std::string& why) { ADD_FAILURE() << why; }});
  const std::string signIn = Json{{"anonymousId", std::string(32, 'a')}, {"forceCreate", true}}.dump();
  const std::string session = Json::parse(service.Handle({"authenticate/anonymous", signIn}).body)["data"]["sessionId"];
  const std::string entity = R"({"entityId": "e", "entityType": "T", "version": 0, "data": {"k": "v", "l": [1]}})";
  const std::string login = R"({"email": "ada@example.org", "password": "secret", "forceCreate": true})";
  const std::string facebook = R"({"facebookId": "1", "accessToken": "t"})";
  const ServiceRequest requests[] = {
      {"authenticate/anonymous", signIn},
      {"authenticate/email", login},
      {"authenticate/facebook", facebook},
      {"attach/email", login},
      {"attach/facebook", facebook},
      {"password/reset", login},
      {"password/set", R"({"token": "t", "password": "p"})"},
      {"user/name", R"({"playerName": "Ada"})"},
      {"user/state", "{}"},
      {"entity/store", entity},
      {"entity/delete", entity},
      {"config/read", "{}"},
  };
  // Asks the service itself for what a refused request could have altered. Parsing throws if the
  // session no longer works, so losing it is noticed too.
  const auto state = [&] {
    const Json data = Json::parse(service.Handle({"user/state", "", session}).body).at("data");
    return Json::array({data["playerName"], data["loginCount"], data["entities"]});
  };
  Repeat(300, [&] {
    const ServiceRequest& good = requests[mutator.Below(std::size(requests))];
    const Json before = state();
    const ServiceReply reply = service.Handle({good.operation, mutator.Document(good.body), session});
    EXPECT_EQ(Json::parse(reply.body)["status"], reply.status);
    // An accepted request may change the state, so only refusals are compared. The return ends
    // this round, not the test.
    if (reply.status == 200) return;
    // Integer division keeps the class of the status: 403 gives 4 and passes, 500 gives 5 and
    // fails.
    EXPECT_EQ(reply.status / 100, 4) << reply.body;
    EXPECT_EQ(state(), before);
  });
}

}  // namespace
}  // namespace tez
