#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/device/LocalDatabase.h"

namespace tez {

// A text per key, kept between runs. Every change is saved at once. One that the disk refuses still holds for this run,
// and is saved along with the next.
class Preferences {
 public:
  static Preferences& Instance();

  Preferences();

  bool HasKey(const std::string& key) const { return values.contains(key); }
  // Empty for a missing key.
  std::string GetString(const std::string& key) const;
  // Sorted.
  std::vector<std::string> Keys() const;

  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Saves what `changes` changes in one transaction, so that a process killed meanwhile leaves all of it or none. If
  // `changes` throws, none of it holds, and the exception goes on.
  void Together(const std::function<void()>& changes);
  // Waits for the disk. Only a power cut makes a difference. False when a change is still unsaved.
  bool Flush();

 private:
  void SaveChanges();

  LocalDatabase file;
  std::map<std::string, std::string> values;
  std::set<std::string> unsavedKeys;
  // While above zero, changes wait for the end of the outermost `Together`.
  int gathering = 0;
};

}  // namespace tez
