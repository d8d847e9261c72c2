#include "platform/device/SecretStore.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <nlohmann/json.hpp>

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

void WritePrivately(const std::filesystem::path& path, const std::string& content) {
  QSaveFile file(QFile::decodeName(path.c_str()));
  // Flushed by hand, because commit overlooks a failure to write the last buffer.
  const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(content.data(), std::ssize(content)) == std::ssize(content) && file.flush() &&
                       file.commit();
  if (!written) throw std::runtime_error(file.errorString().toStdString());
}

}  // namespace

SecretStore::SecretStore()
    : sealedFile(Engine::Current().dataDir / "secrets.sealed"),
      keyFile(Engine::Current().dataDir / "secrets.key"),
      entries(ReadFile()),
      toStore(entries),
      stored(entries) {}

void SecretStore::Load(std::function<void(bool)> done) {
  Entries wanted = entries;
  std::erase_if(wanted, [](const auto& entry) { return entry.second.has_value(); });
  if (wanted.empty()) return done(true);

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
             [this, done = std::move(done)](const std::optional<std::string>& problem) {
               if (problem) TellPlayer(StorageProblem::Unwritable, sealedFile, *problem);
               if (done) done(!problem);
             });
}

std::optional<std::string> SecretStore::Store(const std::string& name, const std::string& value,
                                              const std::stop_token& stop) {
  if (value.empty()) {
    const bool inKeyring = toStore.contains(name) && !toStore[name];
    if (inKeyring && !(keyring && keyring->Delete(name, stop))) {
      EngineLog::Write(LogLevel::Warning, "The keyring still holds the entry " + name);
    }
    toStore.erase(name);
  } else {
    toStore[name] = keyring && keyring->Write(name, value, stop) ? std::nullopt : std::optional(value);
  }
  return WriteChanges();
}

std::optional<std::string> SecretStore::WriteChanges() {
  try {
    if (toStore != stored) WriteFile(toStore);
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  stored = toStore;
  return std::nullopt;
}

void SecretStore::Wipe(std::function<void(bool)> done) {
  worker.Run([this](const std::stop_token& stop) { return StoreWipe(stop); },
             [this, done = std::move(done)](bool wiped) {
               if (wiped) entries = {{kWipeNote, ""}};
               if (!wiped) TellPlayer(StorageProblem::Unwritable, sealedFile, "the secrets could not be wiped");
               if (done) done(wiped);
             });
}

bool SecretStore::StoreWipe(const std::stop_token& stop) {
  // The keyring's entries, including those that an earlier wipe left there.
  std::string inKeyring = toStore.contains(kWipeNote) ? toStore[kWipeNote].value_or("") : "";
  for (const auto& [name, value] : toStore) {
    if (!value) inKeyring += name + '\n';
  }
  const Entries note = {{kWipeNote, inKeyring}};
  try {
    WriteFile(note);
  } catch (const std::runtime_error& failure) {
    // A full disk still lets the file go, with every value in it. Only the note is lost, and with it the chance to
    // finish after a crash.
    EngineLog::Write(LogLevel::Warning, "The note of a wipe could not be written: " + std::string(failure.what()));
    std::error_code error;
    std::filesystem::remove(sealedFile, error);
    if (error) return false;
  }
  stored = toStore = note;

  std::string remaining;
  for (std::size_t start = 0, end = 0; (end = inKeyring.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string name = inKeyring.substr(start, end - start);
    if (!(keyring && keyring->Delete(name, stop))) remaining += name + '\n';
  }
  if (!remaining.empty()) EngineLog::Write(LogLevel::Warning, "The keyring still holds entries of a wiped account");
  return true;
}

void SecretStore::EndWipe() {
  entries.erase(kWipeNote);
  worker.Run(
      [this](const std::stop_token&) -> std::optional<std::string> {
        toStore.erase(kWipeNote);
        return WriteChanges();
      },
      [](const std::optional<std::string>& problem) {
        // The note stays, and the next start wipes again: that costs nothing.
        if (problem) EngineLog::Write(LogLevel::Warning, "The note of a wipe stays: " + *problem);
      });
}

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
  if (key.empty()) {
    key = Crypto::RandomHex(32);
    WritePrivately(keyFile, key);
  }
  auto object = nlohmann::json::object();
  for (const auto& [name, value] : content) object[name] = value ? nlohmann::json(*value) : nullptr;
  WritePrivately(sealedFile, Crypto::Seal(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), key));
}

}  // namespace tez
