#include "devtools/testing/DBTestController.h"

#include <fstream>
#include <iterator>

#include "core/CustomDebug.h"
#include "core/ObjectDump.h"
#include "data/database/DBScore.h"

namespace tez {
namespace {

constexpr int kRowsThatSetTheLevel = 5;

template <class T>
T ReadEntity(const std::filesystem::path& file, std::string_view kind) {
  if (file.empty()) throw std::runtime_error(fmt::format("No {0} file was given: start with --{0}-file FILE", kind));
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) {
    throw std::runtime_error(fmt::format("Cannot read the {} file {}", kind, file.string()));
  }
  // Base64 has no white space of its own, but an editor may have added some.
  const std::string text(std::istream_iterator<char>(stream), {});
  // The inner optional tells "null" from an empty list.
  const auto entity = DecompressObject<std::optional<T>>(text);
  if (!entity || !*entity) throw std::runtime_error(fmt::format("{} is not a compressed {} file", file.string(), kind));
  return **entity;
}

std::map<TezGameType, int> LevelsOfNewestScores() {
  std::map<TezGameType, int> levels;
  for (const DBScore& row : DBScore::Select(kRowsThatSetTheLevel, LiveGameTypes())) {
    if (row.difficulty > 0) levels[row.gameTypeId] = std::max(levels[row.gameTypeId], row.difficulty);
  }
  return levels;
}

}  // namespace

void DBTestController::LoadScoreEntity() const {
  if (!DBScore::ReplaceAll(ReadEntity<std::vector<DBScore>>(scoresFile, "scores"))) {
    throw std::runtime_error("The score table cannot be written");
  }
}

TezTrainingDataModel DBTestController::TrainingEntity() const {
  return ReadEntity<TezTrainingDataModel>(trainingFile, "training");
}

TezTrainingDataModel DBTestController::GenerateTrainingModel() const {
  TezTrainingDataModel model = TrainingEntity();
  LoadScoreEntity();
  model.difficultyData = LevelsOfNewestScores();
  model.updatedAt = UtcNow() + std::chrono::hours(hoursFromNow);

  CustomDebug::Log("{}", SerializeObject(model.difficultyData));
  CustomDebug::Log("{}", ObjectToDictionaryHelper::ToPrettyString(model));
  CustomDebug::Log("Compressed Training Data Model:\n{}", CompressObject(model));
  return model;
}

}  // namespace tez
