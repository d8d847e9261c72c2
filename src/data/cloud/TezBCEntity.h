#pragma once

#include <functional>
#include <memory>

#include "core/Enums.h"
#include "data/account/TezResponseData.h"
#include "platform/online/BCUserEntity.h"

namespace tez {

enum class TezBCEntityType { Scores = 0, TrainingData = 1, OnboardingModel = 3, UserInfo = 4, Trainings = 5 };

// The names are the entities' types on the backend.
template <>
struct EnumTraits<TezBCEntityType> {
  using enum TezBCEntityType;
  static constexpr std::string_view name = "TezBCEntityType";
  static constexpr EnumMember<TezBCEntityType> members[] = {
      {Scores, "Scores"},     {TrainingData, "TrainingData"}, {OnboardingModel, "OnboardingModel"},
      {UserInfo, "UserInfo"}, {Trainings, "Trainings"},
  };
};

enum class MergeResult {
  BackendIsCurrent,
  BackendNeedsLocal,
  // The disk refused the backend's rows, so the local ones must not take their place.
  Failed,
};

// The backend's copy of one kind of progress, as compressed JSON, and the rules by which that kind is merged.
class TezBCEntity : public BCUserEntity {
 public:
  // One that the backend has not seen yet.
  static std::shared_ptr<TezBCEntity> Create(TezBCEntityType type);

  // Takes from a duplicate of the same kind what is worth keeping. True when that changed this entity.
  virtual bool ObjectMerge(const TezBCEntity& duplicate) = 0;
  // Brings the device's data up to date with this entity's. With `accountWins`, the device's belongs to another
  // profile.
  virtual MergeResult Merge(bool accountWins) const = 0;

  // Stores the device's data in this entity.
  void Save(const TezResponseAction& action);
  // Stores the entity as it is.
  void SaveDataObject(const TezResponseAction& action);
  void PrintDataObject(std::string_view prefix) const;

 protected:
  explicit TezBCEntity(TezBCEntityType type) : BCUserEntity(std::string(EnumName(type))) {}

  // Counts, in the device's data, the send of a new version of it, where the kind keeps such counts, and saves it.
  virtual void CountLocalSend() const {}
  // The device's data as compressed text, which is empty when there is none.
  virtual std::string SerializeLocalData() const = 0;
  // Hears that this compressed text is being stored under that id, and returns what to do once the backend has
  // acknowledged it.
  virtual std::function<void()> OnSending(const std::string& /*stored*/, const std::string& /*storeId*/) const {
    return {};
  }

  std::string SerializedDataObject() const;
  void SetSerializedDataObject(std::string compressed) { data = {{DataKey(), std::move(compressed)}}; }

 private:
  std::string DataKey() const { return "kDataObject:" + entityTypeText; }
};

}  // namespace tez
