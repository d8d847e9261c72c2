#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/cloud/TezBCEntity.h"

namespace tez {

// The last version of a document on which this device and the account agreed: what the device took from the account's
// entity in a sync, or what the account acknowledged storing. A sync that finds both sides changed since then merges
// them member by member against it. Kept in the preference store as the document's JSON, under "kTezBCAgreed" and the
// entity's type.
namespace TezBCAgreedCopy {

// None when this device has not synced that kind with the current profile.
std::optional<std::string> Load(TezBCEntityType type);
void Keep(TezBCEntityType type, const std::string& json);
// Deletes every copy, for a sign-out or another profile. Keepers made before then keep nothing.
void Forget();
// Keeps a copy later, when a store is acknowledged, unless the copies have been forgotten meanwhile.
std::function<void(const std::string& json)> Keeper(TezBCEntityType type);

}  // namespace TezBCAgreedCopy

}  // namespace tez
