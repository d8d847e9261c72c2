#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/Keyring.h"
#include "platform/scene/Worker.h"

namespace tez {

// Passwords and tokens, as Global<SecretStore>(). They go to the keyring when there is one that takes them, and else
// to a sealed file that only the user can read. That file also notes which entries the keyring has, so that a start
// never waits for a keyring that holds nothing of ours.
class SecretStore {
 public:
  SecretStore();

  // Before the first Load or Set. Only the real application has one, so no test reaches the developer's.
  void UseKeyring(std::unique_ptr<Keyring> desktopKeyring) { keyring = std::move(desktopKeyring); }

  // Fetches what the keyring holds, or answers at once when there is nothing to fetch. False when it stays shut.
  // With the keyring turned off, its entries count as gone.
  void Load(std::function<void(bool loaded)> done);
  // Empty when there is no such entry, or it has yet to be loaded.
  std::string Get(const std::string& name) const;
  // Get sees the value at once; `done` hears whether it was stored. If not, the player is told, and it is
  // stored along with the next. The empty value deletes the entry; if the keyring keeps it, the player is told, and it
  // is deleted at a later start.
  void Set(const std::string& name, const std::string& value, std::function<void(bool stored)> done = {});
  // Whether there is such an entry, loaded or not.
  bool Holds(const std::string& name) const { return entries.contains(name); }

  // Forgets every entry in one durable write of the file, which also notes that a wipe is under way, and then deletes
  // them from the keyring. `done` hears whether the file was written; until then Get still sees the old values. The
  // note outlives the process until EndWipe, so that a start after a crash can see the wipe and finish it. The entries
  // that the keyring keeps stay noted, even after EndWipe, and the player is told.
  void Wipe(std::function<void(bool wiped)> done);
  bool IsWiping() const { return Holds(kWipeNote); }
  void EndWipe();
  // Deletes from the keyring what an earlier wipe or deletion could not, as each start should.
  void DeleteWhatTheKeyringKept();

 private:
  // Not names that the game gives an entry. Their values list the entries still to be deleted from the keyring:
  // during a wipe, and after one or after a deletion, when the keyring kept them.
  static constexpr char kWipeNote[] = "(wipe under way)";
  static constexpr char kKeptNote[] = "(kept by the keyring)";

  struct Stored {
    // What went wrong with the file, if anything.
    std::optional<std::string> problem;
    // Whether the keyring kept an entry that it was asked to delete.
    bool keyringKept = false;
  };

  // None stands for "in the keyring".
  using Entries = std::map<std::string, std::optional<std::string>>;

  Entries ReadFile() const;
  // Throws std::runtime_error.
  void WriteFile(const Entries& content) const;
  // Writes `toStore` where it differs from what the file holds. What went wrong, if anything.
  std::optional<std::string> WriteChanges();
  Stored Store(const std::string& name, const std::string& value, const std::stop_token& stop);
  // Whether the file no longer holds any value.
  Stored StoreWipe(const std::stop_token& stop);
  // Deletes the names of a note's value from the keyring, and returns those that it kept.
  std::string DeleteFromKeyring(const std::string& names, const std::stop_token& stop);
  // The names of `kKeptNote`, without `name`, which is in the keyring again or gone from it.
  void Unnote(const std::string& name);

  const std::filesystem::path sealedFile;
  const std::filesystem::path keyFile;
  std::unique_ptr<Keyring> keyring;
  // Without the note of what the keyring kept.
  Entries entries;
  // What the file should say and what it does; the worker's own.
  Entries toStore;
  Entries stored;
  const bool keyringKeptSome = toStore.contains(kKeptNote);
  Worker worker;
};

}  // namespace tez
