/*
 * Passes the text of documents between TezModel and the preference store, compressing sensitive
 * text on its way in and blanking it in the log in both directions.
 */
#include "data/models/TezModelStorage.h"

#include "platform/device/Preferences.h"

namespace tez::ModelStorage {

void Write(const std::string& key, bool sensitive, const std::string& json) {
  CustomDebug::Log("saving model {}:{}:{}", sensitive ? "True" : "False", key, sensitive ? "" : json);
  Preferences::Instance().SetString(key, sensitive ? Compress(json) : json);
}

std::string Read(const std::string& key, bool sensitive) {
  const std::string text = Preferences::Instance().GetString(key);
  CustomDebug::Log("loading model {}:{}:{}", sensitive ? "True" : "False", key, sensitive ? "" : text);
  // Text that cannot be decompressed becomes empty, which TryLoad treats as no document.
  return sensitive ? Decompress(text).value_or("") : text;
}

void Delete(const std::string& key) {
  CustomDebug::Log("deleting model with key: {}", key);
  Preferences::Instance().DeleteKey(key);
}

}  // namespace tez::ModelStorage
