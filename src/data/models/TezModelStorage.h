/*
 * Turns documents into JSON and back around the reads and writes of ModelStorage. A load picks the
 * key, reads the text, parses it and then runs PostLoad; a save runs PreSave first and writes
 * afterwards. The bodies are templates, so a document's source file has to instantiate them.
 */
#pragma once

#include "core/Json.h"
#include "data/models/TezModel.h"

// The operations of TezModel, for the source file of a document.
namespace tez {
namespace ModelStorage {

void Write(const std::string& key, bool sensitive, const std::string& json);
// Empty when there is no such document.
std::string Read(const std::string& key, bool sensitive);
void Delete(const std::string& key);

}  // namespace ModelStorage

template <class T>
T TezModel<T>::Load(bool sensitive, std::string_view key) {
  std::optional<T> model = TryLoad(sensitive, key);
  return model ? std::move(*model) : T();
}

template <class T>
std::optional<T> TezModel<T>::TryLoad(bool sensitive, std::string_view key) {
  if (key.empty()) key = T::kModelKey;
  const std::string json = ModelStorage::Read(std::string(key), sensitive);
  if (json.empty()) return std::nullopt;

  std::optional<T> model = DeserializeObject<T>(json, sensitive ? key : "");
  if (model) {
    // Called on T, so a PostLoad that T declares hides the empty one of the base.
    model->PostLoad();
  } else {
    CustomDebug::LogError("deSerializedModel is null");
  }
  return model;
}

template <class T>
void TezModel<T>::Save(bool sensitive, std::string_view key) {
  if (!key.empty()) modelKey = key;
  // The hooks are not virtual, so the cast is what reaches T's own PreSave. It must run before
  // ToString for its changes to be stored.
  static_cast<T*>(this)->PreSave();
  ModelStorage::Write(std::string(key.empty() ? T::kModelKey : key), sensitive, ToString());
}

template <class T>
void TezModel<T>::Delete() const {
  ModelStorage::Delete(modelKey.empty() ? std::string(T::kModelKey) : modelKey);
}

template <class T>
std::string TezModel<T>::ToString() const {
  return SerializeObject(static_cast<const T&>(*this));
}

}  // namespace tez
