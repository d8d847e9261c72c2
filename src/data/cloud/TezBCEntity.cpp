/*
 * Sends an entity's compressed data to the backend. Save first refills the entity from the
 * device's data, while SaveDataObject stores what it already holds, such as the result of
 * ObjectMerge. Both paths end in one StoreAsync call under a fresh id.
 */
#include "data/cloud/TezBCEntity.h"

#include "core/CompressedText.h"
#include "data/account/AuthManager.h"
#include "data/account/TezResponse.h"
#include "service/Crypto.h"

namespace tez {
namespace {

class TezResponseEntitySave final : public TezResponse {
 public:
  explicit TezResponseEntitySave(std::string entityType) : entityType(std::move(entityType)) {}

 private:
  std::string ToString() const override { return "EntitySave(" + entityType + ")"; }

  const std::string entityType;
};

}  // namespace

void TezBCEntity::Save(const TezResponseAction& action) {
  // Counts before serializing, so that the text sent already holds its own number, by which a
  // later sync can recognise it.
  CountLocalSend();
  SetSerializedDataObject(SerializeLocalData());
  SaveDataObject(action);
}

void TezBCEntity::SaveDataObject(const TezResponseAction& action) {
  PrintDataObject("saving...");
  TezResponseAction then = action;
  // Every store is named, so that the backend can tell later which of its stores it holds.
  const std::string storeId = Crypto::RandomHex(8);
  // Kinds that track no sends return an empty function, and the caller's action then goes out
  // unchanged.
  if (auto acknowledged = OnSending(SerializedDataObject(), storeId)) {
    // The acknowledgement runs before the caller's success handler, so whatever that starts finds
    // it done; an error skips it.
    then = {[action, acknowledged = std::move(acknowledged)](const TezSuccessData& reply) {
              acknowledged();
              action.InvokeSuccess(reply);
            },
            action.ErrorForwarder()};
  }
  StoreAsync(AuthManager::Client(), TezResponseFactory::GetResponse<TezResponseEntitySave>(then, {}, entityTypeText),
             storeId);
}

void TezBCEntity::PrintDataObject(std::string_view prefix) const {
  if constexpr (CustomDebug::isDebugBuild) {
    CustomDebug::Log("{}{}", prefix, Decompress(SerializedDataObject()).value_or("null"));
  }
}

std::string TezBCEntity::SerializedDataObject() const {
  const auto member = data.find(DataKey());
  // An entity that holds no data yet gives empty text.
  return member == data.end() ? "" : member->second;
}

}  // namespace tez
