/*
 * Keeps in the preference store, by entity type, the document version agreed with the account and
 * the one sent but not yet acknowledged. Sending notes a version as sent and returns a callback,
 * which passes it to Keep to become the agreed one and clear the sent notes. Forget deletes both
 * and raises a shared count, which disables the callbacks made before it.
 */
#include "data/cloud/TezBCAgreedCopy.h"

#include <sstream>

#include "platform/device/Preferences.h"
#include "platform/scene/Global.h"
#include "service/Crypto.h"

namespace tez::TezBCAgreedCopy {
namespace {

// Forget goes through this list, so a type that is kept but not listed here would outlive a
// sign-out.
constexpr TezBCEntityType kKinds[] = {TezBCEntityType::TrainingData, TezBCEntityType::UserInfo};

// Counts the times the copies were forgotten, so that a late acknowledgement from another profile keeps nothing.
struct Generation {
  int count = 0;
};

std::string AgreedKey(TezBCEntityType type) { return "kTezBCAgreed" + std::string(EnumName(type)); }
std::string SentKey(TezBCEntityType type) { return "kTezBCSent" + std::string(EnumName(type)); }
std::string StoreIdKey(TezBCEntityType type) { return "kTezBCSentStoreId" + std::string(EnumName(type)); }
std::string VersionKey(TezBCEntityType type) { return "kTezBCAgreedVersion" + std::string(EnumName(type)); }

// The id, then a digest of the version that its store sent.
std::string StoreIdOf(const std::string& storeId, const std::string& json) {
  return storeId + ' ' + Crypto::HashToken(json);
}

std::optional<std::string> Read(const std::string& key) {
  const Preferences& store = Preferences::Instance();
  return store.HasKey(key) ? std::optional(store.GetString(key)) : std::nullopt;
}

// A sync that changes nothing writes nothing.
void Write(const std::string& key, const std::string& value) {
  if (Read(key) != value) Preferences::Instance().SetString(key, value);
}

void Delete(const std::string& key) {
  if (Preferences::Instance().HasKey(key)) Preferences::Instance().DeleteKey(key);
}

}  // namespace

std::optional<std::string> Load(TezBCEntityType type) { return Read(AgreedKey(type)); }

std::optional<std::string> Unacknowledged(TezBCEntityType type) { return Read(SentKey(type)); }

std::optional<std::string> UnacknowledgedStoreId(TezBCEntityType type) {
  const std::optional<std::string> sent = Unacknowledged(type);
  const std::optional<std::string> stored = Read(StoreIdKey(type));
  if (!sent || !stored) return std::nullopt;
  // The id ends at the first space, so an id must not contain one. An empty id comes back as an
  // empty string, not as none.
  const std::string storeId = stored->substr(0, stored->find(' '));
  // The digest is taken again from the copy now stored: if the id was noted with copy A and the
  // copy is now B, the strings differ and the id is withheld.
  return *stored == StoreIdOf(storeId, *sent) ? std::optional(storeId) : std::nullopt;
}

std::optional<EntityVersion> LoadVersion(TezBCEntityType type) {
  const std::optional<std::string> stored = Read(VersionKey(type));
  if (!stored) return std::nullopt;
  std::istringstream words(*stored);
  EntityVersion heldAt;
  if (!(words >> heldAt.entityId >> heldAt.version)) return std::nullopt;
  // May fail without harm: "e1 7 " gives entity e1 at version 7 with an empty lastStoreId.
  words >> heldAt.lastStoreId;
  return heldAt;
}

void Keep(TezBCEntityType type, const std::string& json, const std::optional<EntityVersion>& heldAt) {
  Preferences::Instance().Together([&] {
    Write(AgreedKey(type), json);
    if (heldAt) {
      Write(VersionKey(type), heldAt->entityId + ' ' + std::to_string(heldAt->version) + ' ' + heldAt->lastStoreId);
    } else {
      // Otherwise the version of an earlier agreed copy would be taken for that of the new one.
      Delete(VersionKey(type));
    }
    Delete(SentKey(type));
    Delete(StoreIdKey(type));
  });
}

std::function<void(const EntityVersion&)> Sending(TezBCEntityType type, const std::string& json,
                                                  const std::string& storeId) {
  Preferences::Instance().Together([&] {
    Write(SentKey(type), json);
    Write(StoreIdKey(type), StoreIdOf(storeId, json));
  });
  // Holds its own json, since a later Sending may have replaced the stored copy by the time this
  // is acknowledged. Made at count 0, it does nothing once a Forget has raised the count to 1.
  return [type, json, madeIn = Global<Generation>().count](const EntityVersion& heldAt) {
    if (madeIn == Global<Generation>().count) Keep(type, json, heldAt);
  };
}

void Forget() {
  ++Global<Generation>().count;
  for (const TezBCEntityType type : kKinds) {
    Delete(AgreedKey(type));
    Delete(SentKey(type));
    Delete(StoreIdKey(type));
    Delete(VersionKey(type));
  }
}

}  // namespace tez::TezBCAgreedCopy
