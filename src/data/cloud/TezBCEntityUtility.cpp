/*
 * Runs a sync as a chain of callbacks: Sync signs in and reads the user state, and the reply comes
 * back through TezResponseEntitySync to SyncResponse. That sorts the entities by type and has
 * SyncKind merge each type with the device's side and choose what to store. The merges run in
 * turn, while the stores may end later. They share one Outcome, which counts them and answers the
 * caller when the last has ended.
 */
#include "data/cloud/TezBCEntityUtility.h"

#include <algorithm>

#include "data/account/AuthManager.h"
#include "data/account/TezResponse.h"
#include "data/cloud/TezBCAgreedCopy.h"
#include "platform/online/BrainCloudWrapper.h"

namespace tez {
namespace {

class TezResponseEntitySync final : public TezResponse {
  std::string ToString() const override { return "EntitySync"; }
  // Hands the waiting action on instead of invoking it, so the caller hears of success after the
  // stores and not merely after the read.
  void OnSuccess(TezSuccessData reply) override { TezBCEntityUtility::Instance()->SyncResponse(reply, responseAction); }
};

// Another device stored first, or the session ran out: reading again cures both.
bool IsWorthRetrying(const TezErrorData& error) {
  const auto reason = static_cast<Reason>(error.reason_code);
  return reason == Reason::EntityChanged || reason == Reason::NoSession;
}

}  // namespace

// Reports once, when the merge and each of its stores have ended: the first error, or else success.
class TezBCEntityUtility::Outcome {
 public:
  Outcome(TezSuccessData reply, TezResponseAction action) : reply(std::move(reply)), action(std::move(action)) {}

  void Begin() { ++unfinished; }

  void End(const TezErrorData& error) {
    if (!firstError) firstError = error;
    End();
  }

  void End() {
    // SyncResponse holds a count of its own while it starts the kinds. A kind with nothing to
    // store can end at once, and then the count goes 1, 2, 1 instead of reaching 0 and reporting
    // too early.
    if (--unfinished > 0) return;
    if (firstError) return action.InvokeError(*firstError);
    action.InvokeSuccess(reply);
  }

 private:
  const TezSuccessData reply;
  const TezResponseAction action;
  std::optional<TezErrorData> firstError;
  int unfinished = 0;
};

void TezBCEntityUtility::Awake() {
  for (const auto type : EnumEnumerable<TezBCEntityType>()) {
    AuthManager::Client().entityFactory.RegisterEntityClass(std::string(EnumName(type)),
                                                            [type] { return TezBCEntity::Create(type); });
  }
}

void TezBCEntityUtility::ClearEntity() {
  entityData.clear();
  TezBCAgreedCopy::Forget();
}

void TezBCEntityUtility::OnProfileChanged() {
  ClearEntity();
  accountWins = true;
}

void TezBCEntityUtility::Sync(const TezResponseAction& action, int attempts) {
  const auto succeed = [action](const TezSuccessData& reply) { action.InvokeSuccess(reply); };
  const auto retryOrFail = [this, action, attempts](const TezErrorData& error) {
    // With three attempts, a retry follows the first and second failure, and the third is passed
    // on. Each retry signs in and reads afresh. An error from the sign-in does not come here but
    // goes straight to the action.
    if (attempts > 1 && IsWorthRetrying(error)) return Sync(action, attempts - 1);
    action.InvokeError(error);
  };
  const auto read = [then = TezResponseAction(succeed, retryOrFail)](const TezSuccessData&) {
    AuthManager::Client().ReadUserState(TezResponseFactory::GetResponse<TezResponseEntitySync>(then));
  };
  // The empty follow-up keeps a silent sign-in from syncing its own reply as well.
  AuthManager::Instance()->IsLoggedIn({read, action.ErrorForwarder()}, TezResponseAction());
}

void TezBCEntityUtility::SyncResponse(const TezSuccessData& reply, const TezResponseAction& stored) {
  if constexpr (CustomDebug::isDebugBuild) CustomDebug::Log("syncing response: {}", reply.ToString());
  std::map<std::string, Entities, std::less<>> byType;
  for (const auto& entity : AuthManager::Client().entityFactory.NewUserEntitiesFromReadPlayerState(reply.payload)) {
    if (auto known = std::dynamic_pointer_cast<TezBCEntity>(entity)) byType[known->entityTypeText].push_back(known);
  }

  const auto outcome = std::make_shared<Outcome>(reply, stored);
  outcome->Begin();
  // Types missing from the reply take part too: byType yields an empty list for them, and SyncKind
  // then stores the device's side.
  for (const auto type : EnumEnumerable<TezBCEntityType>())
    SyncKind(type, byType[std::string(EnumName(type))], outcome);
  // Cleared only after the loop, because every kind reads it for its merge.
  accountWins = false;
  outcome->End();
}

void TezBCEntityUtility::SyncKind(TezBCEntityType type, Entities copies, const std::shared_ptr<Outcome>& outcome) {
  Stopwatch stopwatch;
  stopwatch.Start();
  CustomDebug::Log("{} Timer started", EnumName(type));
  std::shared_ptr<TezBCEntity>& entity = entityData[type];
  MergeResult result = MergeResult::BackendNeedsLocal;
  bool absorbedDuplicate = false;

  if (copies.empty()) {
    CustomDebug::LogWarning("TezBC{}Entity serverEntity is null", EnumName(type));
    if (!entity) entity = TezBCEntity::Create(type);
  } else {
    // The newest copy comes first and becomes the entity to keep; the rest stay in copies as
    // duplicates to be absorbed.
    std::ranges::stable_sort(copies, std::greater(), [](const auto& copy) { return copy->UpdatedAt(); });
    entity = copies.front();
    copies.erase(copies.begin());
    for (const auto& duplicate : copies) {
      if (!entity->ObjectMerge(*duplicate)) continue;
      absorbedDuplicate = true;
      CustomDebug::LogWarning("serverBCEntityWasMerged");
      entity->PrintDataObject("object merged ");
    }
    CustomDebug::Log("Merging...{}", EnumName(type));
    result = entity->Merge(accountWins);
  }

  // A duplicate goes only once the backend holds what was in it.
  const auto finish = [outcome, duplicates = std::move(copies)](const TezSuccessData&) {
    for (const auto& duplicate : duplicates) duplicate->DeleteAsync(AuthManager::Client());
    outcome->End();
  };
  const TezResponseAction afterStore(finish, [outcome](const TezErrorData& error) { outcome->End(error); });
  // Counted before any branch below can invoke afterStore, whose callbacks take the count down
  // again.
  outcome->Begin();
  if (result == MergeResult::Failed) {
    // This path skips finish, so the duplicates stay on the backend.
    afterStore.InvokeError({TezErrorType::Unknown, "the device could not save what the backend sent"});
  } else if (result == MergeResult::BackendNeedsLocal) {
    entity->Save(afterStore);
  } else if (absorbedDuplicate) {
    entity->SaveDataObject(afterStore);
  } else {
    // Nothing to store, but finish must still run to delete duplicates that added nothing and to
    // end the count.
    afterStore.InvokeSuccess(TezSuccessData());
  }
  CustomDebug::Log("Syncing {} Time elapsed:{}", EnumName(type), stopwatch.Seconds());
}

}  // namespace tez
