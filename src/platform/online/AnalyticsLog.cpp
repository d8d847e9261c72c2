/*
 * Appends one JSON line per event and keeps the file within its limit by cutting away the older
 * part before a line that would not fit.
 */
#include "platform/online/AnalyticsLog.h"

#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"

namespace tez::AnalyticsLog {
namespace {

void DropOlderHalf(const QString& name) {
  QFile file(name);
  QSaveFile shorter(name);
  if (!file.open(QIODevice::ReadOnly) || !shorter.open(QIODevice::WriteOnly)) return;
  // With 262,000 bytes in the file, reading starts at 262,000 - 131,072 = 130,928. That is
  // probably within a line, so `readLine` discards the remainder of it.
  file.seek(std::max<qint64>(0, file.size() - static_cast<qint64>(kMaxBytes / 2)));
  file.readLine();
  shorter.write(file.readAll());
  // The old file stays untouched until `commit` replaces it.
  if (shorter.flush()) shorter.commit();
}

}  // namespace

std::filesystem::path Path() { return Engine::Current().dataDir / "analytics.jsonl"; }

void Append(std::string_view sink, std::string_view event, const AnalyticsParameters& parameters) {
  using Json = nlohmann::json;
  Json record = {{"time", std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count()},
                 {"sink", sink},
                 {"event", event},
                 {"parameters", Json::object()}};
  for (const auto& [key, value] : parameters) {
    record["parameters"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);
  }
  // Invalid UTF-8 is replaced, where the default would throw. Line breaks within texts are
  // escaped, so a record stays on one line.
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  QFile file(Path());
  if (file.size() + line.size() > kMaxBytes) DropOlderHalf(file.fileName());
  if (file.open(QIODevice::Append, QFile::ReadOwner | QFile::WriteOwner)) file.write(line.c_str());
}

}  // namespace tez::AnalyticsLog
