#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/cloud/TezBCEntity.h"

namespace tez {

// The last version of a document on which this device and the account agreed: what the device took in from the
// account's entity in a sync, or what the account acknowledged storing. A sync that finds both sides changed since then
// merges them member by member against it. Kept in the preference store as the document's JSON, under "kTezBCAgreed"
// followed by the entity's type; "kTezBCSent" and the type hold the version last sent and not yet acknowledged, and
// "kTezBCSentStoreId" and the type the id of its store with a digest of that version: a former version, which knows
// nothing of the id, may drop the copy and leave the id, which then vouches for no other copy. "kTezBCAgreedVersion"
// and the type hold the id of the entity that held the agreed version, that entity's version number then and the id of
// its last store then, if it named one.
namespace TezBCAgreedCopy {

// An entity of the account at one of its versions.
struct EntityVersion {
  std::string entityId;
  std::int64_t version = 0;
  // Empty where the backend named none.
  std::string lastStoreId;

  bool operator==(const EntityVersion&) const = default;
};

// None when this device has not synced that kind with the current profile.
std::optional<std::string> Load(TezBCEntityType type);
// What was sent last, when no acknowledgement has come. If the account holds it, the store went through.
std::optional<std::string> Unacknowledged(TezBCEntityType type);
// Where the account held it, if that is known.
std::optional<EntityVersion> LoadVersion(TezBCEntityType type);
void Keep(TezBCEntityType type, const std::string& json, const std::optional<EntityVersion>& heldAt);
// The id of the store that sent it, if it had one.
std::optional<std::string> UnacknowledgedStoreId(TezBCEntityType type);
// Notes that this version is on its way in the store of that id. Run the result with the entity's version when the
// account acknowledges it; it does nothing once the copies have been forgotten.
std::function<void(const EntityVersion&)> Sending(TezBCEntityType type, const std::string& json,
                                                  const std::string& storeId);
// Deletes every copy, for a sign-out or another profile.
void Forget();

}  // namespace TezBCAgreedCopy

}  // namespace tez
