/*
 * Keeps secrets in three maps: what Get sees, what the file should hold, and what it does hold.
 * Set and Wipe hand their work to the worker, which alone changes the latter two after
 * construction, tries the keyring and then rewrites the sealed file if the two differ. An entry
 * without a value stands for one in the keyring, and Load fetches those. Two reserved entries note
 * which names the keyring must still delete, so that unfinished work carries over to a later
 * start.
 */
#include "platform/device/SecretStore.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/device/StorageProblem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"
#include "service/Crypto.h"

namespace tez {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

// QSaveFile writes to a temporary file and puts it in place only on commit, so a failure leaves
// the old content whole. The permissions are narrowed before the first byte is written.
void WritePrivately(const std::filesystem::path& path, const std::string& content) {
  QSaveFile file(QFile::decodeName(path.c_str()));
  // Flushed by hand, because commit overlooks a failure to write the last buffer.
  const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.flush() &&
                       file.commit();
  if (!written) throw std::runtime_error(file.errorString().toStdString());
}

// A note's value: names, each ended by a new line.
std::set<std::string> Names(const std::string& note) {
  std::set<std::string> names;
  std::istringstream lines(note);
  for (std::string name; std::getline(lines, name);) {
    if (!name.empty()) names.insert(name);
  }
  return names;
}

// The names in that note of `entries`.
template <class Entries>
std::set<std::string> Names(const Entries& entries, const char* note) {
  const auto entry = entries.find(note);
  return entry == entries.end() ? std::set<std::string>() : Names(entry->second.value_or(""));
}

// The inverse of Names: "a" and "b" become "a\nb\n", and an empty set becomes the empty string.
std::string Joined(const std::set<std::string>& names) {
  std::string note;
  for (const std::string& name : names) note += name + '\n';
  return note;
}

void TellKeyringKept(const std::filesystem::path& sealedFile) {
  TellPlayer(StorageProblem::KeptInKeyring, sealedFile, "the keyring kept secrets that it was asked to delete");
}

}  // namespace

// The worker's maps keep both notes. The entries lose only the note of what the keyring kept; a
// wipe note stays, so that IsWiping sees a wipe that an earlier run left unfinished.
SecretStore::SecretStore()
    : sealedFile(Engine::Current().dataDir / "secrets.sealed"),
      keyFile(Engine::Current().dataDir / "secrets.key"),
      entries(ReadFile()),
      toStore(entries),
      stored(entries) {
  entries.erase(kKeptNote);
}

void SecretStore::Load(std::function<void(bool)> done) {
  Entries wanted = entries;
  std::erase_if(wanted, [](const auto& entry) { return entry.second.has_value(); });
  if (wanted.empty()) return done(true);

  // Works on a copy, so that the entries are not touched while the keyring is being read. The
  // first entry it fails to give ends the fetching, and the rest stay without a value.
  const auto fetch = [this, wanted](const std::stop_token& stop) {
    Entries fetched = wanted;
    for (auto& [name, value] : fetched) {
      value = keyring ? keyring->Read(name, stop) : "";
      if (!value) break;
    }
    return fetched;
  };
  worker.Run(fetch, [this, done = std::move(done)](const Entries& fetched) {
    for (auto& [name, value] : entries) {
      // A value that was set while the fetch ran is newer and stays.
      if (!value) value = fetched.at(name);
    }
    done(std::ranges::all_of(entries, [](const auto& entry) { return entry.second.has_value(); }));
  });
}

std::string SecretStore::Get(const std::string& name) const {
  const auto entry = entries.find(name);
  return entry == entries.end() ? "" : entry->second.value_or("");
}

void SecretStore::Set(const std::string& name, const std::string& value, std::function<void(bool)> done) {
  entries[name] = value;
  worker.Run([this, name, value](const std::stop_token& stop) { return Store(name, value, stop); },
             [this, done = std::move(done)](const Stored& outcome) {
               if (outcome.problem) TellPlayer(StorageProblem::Unwritable, sealedFile, *outcome.problem);
               if (outcome.keyringKept) TellKeyringKept(sealedFile);
               if (done) done(!outcome.problem);
             });
}

SecretStore::Stored SecretStore::Store(const std::string& name, const std::string& value, const std::stop_token& stop) {
  Stored outcome;
  if (value.empty()) {
    // An entry of toStore without a value is one that the keyring holds. Others need no call to
    // the keyring.
    const bool inKeyring = toStore.contains(name) && !toStore[name];
    if (inKeyring && !DeleteFromKeyring(name + '\n', stop).empty()) {
      // Noted, to be deleted at a later start.
      std::set<std::string> kept = Names(toStore, kKeptNote);
      kept.insert(name);
      toStore[kKeptNote] = Joined(kept);
      outcome.keyringKept = true;
    }
    toStore.erase(name);
  } else {
    // If the keyring takes the value, the file gets only the name with no value; otherwise the
    // value itself goes into the file. The name also leaves the note of kept entries, or a later
    // start would delete the new value.
    const bool inKeyring = keyring && keyring->Write(name, value, stop);
    toStore[name] = inKeyring ? std::nullopt : std::optional(value);
    if (inKeyring) Unnote(name);
  }
  // Writes the whole map, and with it whatever an earlier failed write left out.
  outcome.problem = WriteChanges();
  return outcome;
}

// Without a keyring nothing can be deleted, so every name counts as kept and stays noted.
std::string SecretStore::DeleteFromKeyring(const std::string& names, const std::stop_token& stop) {
  std::set<std::string> kept;
  for (const std::string& name : Names(names)) {
    if (!(keyring && keyring->Delete(name, stop))) kept.insert(name);
  }
  if (!kept.empty()) EngineLog::Write(LogLevel::Warning, "The keyring still holds the entries " + Joined(kept));
  return Joined(kept);
}

void SecretStore::Unnote(const std::string& name) {
  const auto note = toStore.find(kKeptNote);
  if (note == toStore.end()) return;
  std::set<std::string> kept = Names(note->second.value_or(""));
  kept.erase(name);
  // An empty note goes altogether, because its mere presence makes the next start ask the keyring.
  if (kept.empty()) {
    toStore.erase(note);
  } else {
    note->second = Joined(kept);
  }
}

std::optional<std::string> SecretStore::WriteChanges() {
  try {
    if (toStore != stored) WriteFile(toStore);
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  // Reached only after a successful write or when nothing differed. After a failure the two maps
  // still differ, so the next call tries again.
  stored = toStore;
  return std::nullopt;
}

void SecretStore::Wipe(std::function<void(bool)> done) {
  worker.Run([this](const std::stop_token& stop) { return StoreWipe(stop); },
             [this, done = std::move(done)](const Stored& outcome) {
               const bool wiped = !outcome.problem;
               // Only now does Get lose the old values. The note put in their place makes IsWiping
               // true until EndWipe.
               if (wiped) entries = {{kWipeNote, ""}};
               if (!wiped) TellPlayer(StorageProblem::Unwritable, sealedFile, *outcome.problem);
               if (outcome.keyringKept) TellKeyringKept(sealedFile);
               if (done) done(wiped);
             });
}

// The order matters: the file first gives up its values and names the keyring's entries, and only
// then is the keyring asked to delete them. A crash in between leaves a note from which the next
// start can go on.
SecretStore::Stored SecretStore::StoreWipe(const std::stop_token& stop) {
  // The keyring's entries, including those that an earlier wipe or deletion left there.
  std::set<std::string> inKeyring = Names(toStore, kWipeNote);
  inKeyring.merge(Names(toStore, kKeptNote));
  for (const auto& [name, value] : toStore) {
    if (!value) inKeyring.insert(name);
  }
  const std::string names = Joined(inKeyring);
  const Entries note = {{kWipeNote, names}};
  try {
    WriteFile(note);
    stored = note;
  } catch (const std::runtime_error& failure) {
    // A full disk still lets the file go, with every value in it. Only the note is lost, and with it the chance to
    // finish after a crash.
    EngineLog::Write(LogLevel::Warning, "The note of a wipe could not be written: " + std::string(failure.what()));
    std::error_code error;
    std::filesystem::remove(sealedFile, error);
    if (error) return {.problem = "the secrets could not be wiped"};
    // Nothing is on the disk now, so the file differs from the note below, and WriteChanges tries
    // to write it once more.
    stored.clear();
  }
  toStore = note;

  // The note names only what the keyring kept, so that a later start asks it for no more.
  const std::string kept = DeleteFromKeyring(names, stop);
  // Stays even when its value is empty, since the note's presence, not its value, says that a wipe
  // is under way.
  toStore[kWipeNote] = kept;
  // Not reported as a failed wipe: the values have already left the file.
  if (const auto problem = WriteChanges()) {
    EngineLog::Write(LogLevel::Warning, "The note of a wipe names deleted entries still: " + *problem);
  }
  return {.keyringKept = !kept.empty()};
}

// The names still in the wipe note move to the note of kept entries before the wipe note is
// erased, both in one write, so no name is lost between them.
void SecretStore::EndWipe() {
  entries.erase(kWipeNote);
  worker.Run(
      [this](const std::stop_token&) -> std::optional<std::string> {
        // What the keyring kept stays noted, for the next start.
        std::set<std::string> kept = Names(toStore, kKeptNote);
        kept.merge(Names(toStore, kWipeNote));
        if (!kept.empty()) toStore[kKeptNote] = Joined(kept);
        toStore.erase(kWipeNote);
        return WriteChanges();
      },
      [](const std::optional<std::string>& problem) {
        // The note stays, and the next start wipes again: that costs nothing.
        if (problem) EngineLog::Write(LogLevel::Warning, "The note of a wipe stays: " + *problem);
      });
}

// The flag was set at construction, so names noted during this run wait for the next start.
void SecretStore::DeleteWhatTheKeyringKept() {
  if (!keyringKeptSome) return;
  worker.Run(
      [this](const std::stop_token& stop) -> std::optional<std::string> {
        std::set<std::string> names = Names(toStore, kKeptNote);
        // An entry that the keyring holds for this account now is no longer the departed one's.
        std::erase_if(names, [this](const std::string& name) { return toStore.contains(name) && !toStore[name]; });
        if (const std::string kept = DeleteFromKeyring(Joined(names), stop); kept.empty()) {
          toStore.erase(kKeptNote);
        } else {
          toStore[kKeptNote] = kept;
        }
        return WriteChanges();
      },
      [](const std::optional<std::string>& problem) {
        if (problem) EngineLog::Write(LogLevel::Warning, "The note of what the keyring kept stays: " + *problem);
      });
}

// A missing or empty file means no entries. A wrong key or damaged content ends as text that does
// not parse to an object; the file is then renamed, so that the next write does not replace it. A
// JSON null is read as an entry in the keyring.
SecretStore::Entries SecretStore::ReadFile() const {
  const std::string sealed = ReadAll(sealedFile);
  if (sealed.empty()) return {};
  const auto content = nlohmann::json::parse(Crypto::Unseal(sealed, ReadAll(keyFile)).value_or(""), nullptr, false);
  if (!content.is_object()) {
    std::error_code ignored;
    std::filesystem::rename(sealedFile, sealedFile.string() + ".unreadable", ignored);
    EngineLog::Write(LogLevel::Error, sealedFile.string() + " cannot be unsealed and was set aside");
    return {};
  }
  Entries result;
  for (const auto& [name, value] : content.items()) {
    result[name] = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
  }
  return result;
}

void SecretStore::WriteFile(const Entries& content) const {
  // Unlike writing, this works on a full disk.
  if (content.empty()) {
    std::filesystem::remove(sealedFile);
    return;
  }
  std::string key = ReadAll(keyFile);
  // The key is made once and written before the sealed file, which could not be opened again if
  // the key were lost between the two writes.
  if (key.empty()) {
    key = Crypto::RandomHex(32);
    WritePrivately(keyFile, key);
  }
  auto object = nlohmann::json::object();
  // An entry "a" with value "x" and a keyring entry "b" become {"a":"x","b":null}, which ReadFile
  // turns back into the same map.
  for (const auto& [name, value] : content) object[name] = value ? nlohmann::json(*value) : nullptr;
  // With this handler, bytes that are not UTF-8 become the replacement character; the default one
  // would throw.
  WritePrivately(sealedFile, Crypto::Seal(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), key));
}

}  // namespace tez
