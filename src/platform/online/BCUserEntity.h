#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tez {

class BrainCloudWrapper;

// Exactly one of the two is called, in a later frame. Either may be absent.
struct BCCallbacks {
  std::function<void(const std::string& reply)> success;
  // `retryAfter`: how long the service asks the client to wait before it tries again, where it says.
  std::function<void(int status, int reasonCode, const std::string& message, std::chrono::seconds retryAfter)> failure;
};

// A piece of the signed-in user's data on the backend. Held by shared_ptr, because its requests outlast its users.
class BCUserEntity : public std::enable_shared_from_this<BCUserEntity> {
 public:
  explicit BCUserEntity(std::string entityTypeText);
  virtual ~BCUserEntity() = default;

  // Creates the entity or updates it. Both fail with Reason::EntityChanged if someone stored it since it was read.
  // A `storeId` names this store among the entity's recent ones.
  void StoreAsync(BrainCloudWrapper& client, BCCallbacks callbacks, const std::string& storeId = {});
  void DeleteAsync(BrainCloudWrapper& client) const;

  const std::string& EntityId() const { return entityId; }
  // Raised by every store; it never goes down unless the backend lost stores.
  std::int64_t Version() const { return version; }
  // The backend's time of the last store, in milliseconds.
  std::int64_t UpdatedAt() const { return updatedAt; }
  // The ids of the entity's last stores, as the backend keeps them. None from a backend that keeps none.
  const std::vector<std::string>& StoreIds() const { return storeIds; }

  const std::string entityTypeText;
  // The members of its data that are texts.
  std::map<std::string, std::string> data;

 private:
  friend class BCEntityFactory;

  std::string entityId;
  std::int64_t version = 0;
  std::int64_t updatedAt = 0;
  std::vector<std::string> storeIds;
};

class BCEntityFactory {
 public:
  using Maker = std::function<std::shared_ptr<BCUserEntity>()>;

  // Entities of that type are then built by `make`, and not as plain BCUserEntity.
  void RegisterEntityClass(const std::string& entityTypeText, Maker make) { makers[entityTypeText] = std::move(make); }
  // The entities of a reply to an authentication, an attach or a state read.
  std::vector<std::shared_ptr<BCUserEntity>> NewUserEntitiesFromReadPlayerState(const std::string& reply) const;

 private:
  std::map<std::string, Maker> makers;
};

}  // namespace tez
