#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/online/AnalyticsLog.h"

namespace tez {

// The events that a sink has received, oldest first, as `logout` or `training_complete {"totaldays":1}`.
inline std::vector<std::string> AnalyticsEvents(const std::string& sink = "platform") {
  std::vector<std::string> events;
  std::ifstream file(AnalyticsLog::Path());
  for (std::string line; std::getline(file, line);) {
    const auto record = nlohmann::json::parse(line);
    if (record["sink"] != sink) continue;
    const auto& parameters = record["parameters"];
    events.push_back(record["event"].get<std::string>() + (parameters.empty() ? "" : " " + parameters.dump()));
  }
  return events;
}

}  // namespace tez
