/*
 * Wraps the news document as a text in a JSON reply, or answers with a refusal.
 */
#include "service/RemoteValues.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "PackagedNews.h"
#include "service/JsonDepth.h"

namespace tez {

ServiceReply ReadRemoteValues(const std::filesystem::path& directory) {
  std::ifstream file(directory / "news.json");
  const auto news = file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json::parse(kPackagedNews);
  // A refusal leaves the players with the articles they have.
  if (!news.is_object()) return Refusal(Reason::NotConfigured, "news.json is not a JSON object").ToReply();
  // Checked before the dump below, which recurses once for each level. A broken file gets no
  // further than the check above: its parse gives a discarded value.
  if (IsNestedDeeperThan(news, 16)) return Refusal(Reason::NotConfigured, "news.json is nested too deeply").ToReply();
  return {200, nlohmann::json{{"status", 200}, {"data", {{"news", news.dump()}}}}.dump()};
}

}  // namespace tez
