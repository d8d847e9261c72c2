/*
 * Logs every storage problem, but shows an alert only for the first of its kind in a run, using
 * the set of keys in `ToldProblems`.
 */
#include "platform/device/StorageProblem.h"

#include <set>

#include "platform/device/Localisation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineLog.h"
#include "platform/ui/Alert.h"

namespace tez {
namespace {

struct ToldProblems {
  std::set<std::string> keys;
};

}  // namespace

void TellPlayer(StorageProblem problem, const std::filesystem::path& where, const std::string& reason) {
  EngineLog::Write(LogLevel::Error, where.string() + ": " + reason);
  // Indexed by the value of `StorageProblem`, so the order must be that of the enum.
  constexpr const char* kTerms[] = {"storage/setaside", "storage/unwritable", "storage/unreadable", "storage/keyring"};
  // Files set aside are counted by path, so each gets its own alert. The other kinds count once,
  // whatever the path.
  const std::string term = kTerms[static_cast<int>(problem)];
  // A full disk fails every save: once is enough.
  if (!Global<ToldProblems>().keys.insert(problem == StorageProblem::SetAside ? where.string() : term).second) return;
  Alerts::Instance().Show(
      {.title = Localisation::Text(term + "/title"),
       .message = Localisation::Text(term + "/message", {{"PATH", where.string()}, {"REASON", reason}}),
       .positive = {Localisation::Text("storage/ok")}});
}

}  // namespace tez
