/*
 * Keeps user entities in step with the backend. `BCEntityFactory` builds them from a reply, and
 * `StoreAsync` and `DeleteAsync` send them back with the version last seen. The small readers at
 * the top turn absent or mistyped members into null, 0 or an empty list, so a partial reply does
 * not throw there.
 */
#include "platform/online/BCUserEntity.h"

#include <nlohmann/json.hpp>

#include "platform/online/BrainCloudWrapper.h"
#include "service/Crypto.h"

namespace tez {
namespace {

using nlohmann::json;

const json& Member(const json& object, const char* name) {
  // Null contains nothing and iterates as empty, so calls of `Member` can be nested without a
  // check between them.
  static const json kAbsent;
  return object.contains(name) ? object[name] : kAbsent;
}

std::int64_t Integer(const json& object, const char* name) {
  return Member(object, name).is_number_integer() ? object[name].get<std::int64_t>() : 0;
}

std::vector<std::string> Texts(const json& object, const char* name) {
  std::vector<std::string> texts;
  if (!Member(object, name).is_array()) return texts;
  for (const json& item : object[name]) {
    if (item.is_string()) texts.push_back(item);
  }
  return texts;
}

}  // namespace

// A new entity has its id before its first store, with version 0. The factory replaces the id with
// the one in the reply.
BCUserEntity::BCUserEntity(std::string entityTypeText)
    : entityTypeText(std::move(entityTypeText)), entityId(Crypto::RandomHex(16)) {}

void BCUserEntity::StoreAsync(BrainCloudWrapper& client, BCCallbacks callbacks, const std::string& storeId) {
  // The entity must already be held by a shared_ptr, or `shared_from_this` throws. The fields are
  // updated before `then` runs, so a store made from there sends the new version.
  callbacks.success = [self = shared_from_this(), then = std::move(callbacks.success)](const std::string& reply) {
    // No tolerance for errors is needed: `Receive` calls success only for a reply that parsed and
    // has a "data" object.
    const json body = json::parse(reply);
    self->version = Integer(body["data"], "version");
    self->updatedAt = Integer(body["data"], "updatedAt");
    self->storeIds = Texts(body["data"], "storeIds");
    if (then) then(reply);
  };
  json arguments = {{"entityId", entityId}, {"entityType", entityTypeText}, {"version", version}, {"data", data}};
  if (!storeId.empty()) arguments["storeId"] = storeId;
  client.Send("entity/store", arguments, std::move(callbacks));
}

void BCUserEntity::DeleteAsync(BrainCloudWrapper& client) const {
  client.Send("entity/delete", {{"entityId", entityId}, {"version", version}}, {});
}

std::vector<std::shared_ptr<BCUserEntity>> BCEntityFactory::NewUserEntitiesFromReadPlayerState(
    const std::string& reply) const {
  const json body = json::parse(reply, nullptr, false);
  std::vector<std::shared_ptr<BCUserEntity>> entities;
  for (const json& item : Member(Member(body, "data"), "entities")) {
    if (!Member(item, "entityId").is_string() || !Member(item, "entityType").is_string()) continue;
    const std::string type = item["entityType"];
    const auto maker = makers.find(type);
    // A registered maker must not return null, as its result is dereferenced at once.
    BCUserEntity& entity =
        *entities.emplace_back(maker == makers.end() ? std::make_shared<BCUserEntity>(type) : maker->second());
    entity.entityId = item["entityId"];
    entity.version = Integer(item, "version");
    entity.updatedAt = Integer(item, "updatedAt");
    entity.storeIds = Texts(item, "storeIds");
    for (const auto& [name, value] : Member(item, "data").items()) {
      if (value.is_string()) entity.data[name] = value;
    }
  }
  return entities;
}

}  // namespace tez
