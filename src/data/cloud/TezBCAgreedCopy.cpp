#include "data/cloud/TezBCAgreedCopy.h"

#include "platform/device/Preferences.h"

namespace tez::TezBCAgreedCopy {
namespace {

constexpr TezBCEntityType kKinds[] = {TezBCEntityType::TrainingData, TezBCEntityType::UserInfo};

// Counts the times the copies were forgotten.
int generation = 0;

std::string Key(TezBCEntityType type) { return "kTezBCAgreed" + std::string(EnumName(type)); }

}  // namespace

std::optional<std::string> Load(TezBCEntityType type) {
  Preferences& store = Preferences::Instance();
  if (!store.HasKey(Key(type))) return std::nullopt;
  return store.GetString(Key(type));
}

void Keep(TezBCEntityType type, const std::string& json) { Preferences::Instance().SetString(Key(type), json); }

void Forget() {
  ++generation;
  for (const TezBCEntityType type : kKinds) Preferences::Instance().DeleteKey(Key(type));
}

std::function<void(const std::string&)> Keeper(TezBCEntityType type) {
  return [type, madeIn = generation](const std::string& json) {
    if (madeIn == generation) Keep(type, json);
  };
}

}  // namespace tez::TezBCAgreedCopy
