#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/cloud/TezBCEntity.h"

namespace tez {

// Reconciles the progress on this device with the account's entities on the backend.
class TezBCEntityUtility final : public Singleton<TezBCEntityUtility> {
 public:
  // Signs in silently if need be, reads the entities and merges them. Success means that the backend has acknowledged
  // everything it lacked.
  void Sync(const TezResponseAction& action) { Sync(action, kAttempts); }
  // Merges the entities of a reply. The device's side is complete on return; `stored` hears of the backend's.
  void SyncResponse(const TezSuccessData& reply, const TezResponseAction& stored = {});

  // Forgets which entities are the account's, and the versions on which the device and the account agreed.
  void ClearEntity();
  // The same; and in the next merge the account's training and profile documents win, whatever their age.
  void OnProfileChanged();

 private:
  using Entities = std::vector<std::shared_ptr<TezBCEntity>>;
  class Outcome;

  static constexpr int kAttempts = 3;

  void Awake() override;

  void Sync(const TezResponseAction& action, int attempts);
  void SyncKind(TezBCEntityType type, Entities copies, const std::shared_ptr<Outcome>& outcome);

  std::map<TezBCEntityType, std::shared_ptr<TezBCEntity>> entityData;
  bool accountWins = false;
};

}  // namespace tez
