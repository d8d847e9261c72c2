/*
 * Keeps key and value pairs in memory and mirrors them to a small SQLite table. The constructor
 * reads the rows once, and from then on reading touches only the map. A change goes into the map
 * first, its key into unsavedKeys, and SaveChanges then writes those keys in one transaction. Keys
 * leave that set only after a successful write, so a refused change goes along with the next one.
 */
#include "platform/device/Preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/scene/Global.h"

namespace tez {

Preferences& Preferences::Instance() { return Global<Preferences>(); }

Preferences::Preferences()
    : file("preferences.db", "CREATE TABLE Preference (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID") {
  file.Read([this](SQLite::Database& database) {
    SQLite::Statement rows(database, "SELECT key, value FROM Preference");
    while (rows.executeStep()) values[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  });
}

std::string Preferences::GetString(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values) keys.push_back(key);
  return keys;
}

void Preferences::SetString(const std::string& key, std::string value) {
  values[key] = std::move(value);
  unsavedKeys.insert(key);
  SaveChanges();
}

void Preferences::DeleteKey(const std::string& key) {
  // A key that was not there needs no row deleted, but changes left over from before are still
  // tried again.
  if (values.erase(key) > 0) unsavedKeys.insert(key);
  SaveChanges();
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) unsavedKeys.insert(key);
  values.clear();
  SaveChanges();
}

// Calls may nest. Each level keeps its own copies, so an inner call that throws undoes only its
// own changes, and only the outermost one saves.
void Preferences::Together(const std::function<void()>& changes) {
  // Nothing reaches the disk while gathering, so going back to these leaves it as it was.
  const std::map<std::string, std::string> valuesBefore = values;
  const std::set<std::string> unsavedBefore = unsavedKeys;
  ++gathering;
  try {
    changes();
  } catch (...) {
    --gathering;
    values = valuesBefore;
    unsavedKeys = unsavedBefore;
    throw;
  }
  --gathering;
  SaveChanges();
}

bool Preferences::Flush() {
  SaveChanges();
  file.Flush();
  return unsavedKeys.empty();
}

// The map decides what becomes of an unsaved key: present, its row is replaced; absent, it is
// deleted. A key set and then deleted within Together therefore costs a single DELETE.
void Preferences::SaveChanges() {
  if (gathering > 0 || unsavedKeys.empty()) return;
  const bool saved = file.Write([this](SQLite::Database& database) {
    for (const std::string& key : unsavedKeys) {
      SQLite::Statement change(
          database, HasKey(key) ? "REPLACE INTO Preference VALUES (?, ?)" : "DELETE FROM Preference WHERE key = ?");
      change.bind(1, key);
      if (HasKey(key)) change.bind(2, values.at(key));
      change.exec();
    }
  });
  if (saved) unsavedKeys.clear();
}

}  // namespace tez
