#pragma once

#include <array>
#include <set>

#include "platform/device/Calendar.h"

namespace tez {

struct TezTrainingDataModel;

// The calendar of training days. Weeks run from Sunday to Saturday.
namespace DBTrainingUtility {

LocalDate SundayOf(LocalDate date);
int Streak(const std::set<LocalDate>& trained, LocalDate today);
std::array<bool, 7> WeekdayAnalysis(const std::set<LocalDate>& trained, LocalDate today);

// The days that the week flags and streak counter of an old training document stand for.
std::set<LocalDate> ExtractDBTrainingData(const TezTrainingDataModel& model, LocalDate today);
// Turns them into rows, once per profile.
void MigrateToDBTraining(const TezTrainingDataModel& model);

}  // namespace DBTrainingUtility
}  // namespace tez
