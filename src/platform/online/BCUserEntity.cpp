#include "platform/online/BCUserEntity.h"

#include <nlohmann/json.hpp>

#include "platform/online/BrainCloudWrapper.h"
#include "service/Crypto.h"

namespace tez {
namespace {

using nlohmann::json;

const json& Member(const json& object, const char* name) {
  static const json kAbsent;
  return object.contains(name) ? object[name] : kAbsent;
}

std::int64_t Integer(const json& object, const char* name) {
  return Member(object, name).is_number_integer() ? object[name].get<std::int64_t>() : 0;
}

}  // namespace

BCUserEntity::BCUserEntity(std::string entityTypeText)
    : entityTypeText(std::move(entityTypeText)), entityId(Crypto::RandomHex(16)) {}

void BCUserEntity::StoreAsync(BrainCloudWrapper& client, BCCallbacks callbacks) {
  callbacks.success = [self = shared_from_this(), then = std::move(callbacks.success)](const std::string& reply) {
    const json body = json::parse(reply);
    self->version = Integer(body["data"], "version");
    self->updatedAt = Integer(body["data"], "updatedAt");
    if (then) then(reply);
  };
  client.Send("entity/store",
              {{"entityId", entityId}, {"entityType", entityTypeText}, {"version", version}, {"data", data}},
              std::move(callbacks));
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
    BCUserEntity& entity =
        *entities.emplace_back(maker == makers.end() ? std::make_shared<BCUserEntity>(type) : maker->second());
    entity.entityId = item["entityId"];
    entity.version = Integer(item, "version");
    entity.updatedAt = Integer(item, "updatedAt");
    for (const auto& [name, value] : Member(item, "data").items()) {
      if (value.is_string()) entity.data[name] = value;
    }
  }
  return entities;
}

}  // namespace tez
