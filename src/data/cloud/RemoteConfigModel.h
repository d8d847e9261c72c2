#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "data/models/TezModel.h"
#include "platform/scene/Clock.h"

namespace tez {

struct RemoteConfigNews {
  std::string postDate;
  std::string title;
  std::string message;
  std::string url;
  std::string urlText;

  static void Members(auto& self, auto&& member) {
    member("postDate", self.postDate);
    member("title", self.title);
    member("message", self.message);
    member("url", self.url);
    member("urlText", self.urlText);
  }
};

struct RemoteConfigNewsModel {
  std::vector<RemoteConfigNews> data;

  static void Members(auto& self, auto&& member) { member("data", self.data); }
};

// The remote values as they were last fetched.
struct RemoteConfigModel : Model<RemoteConfigModel> {
  static constexpr std::string_view kModelKey = "kRemoteConfigModel";
  static constexpr std::chrono::minutes validMinutes{1};

  bool IsTired() const { return !updatedAt || UtcNow() > *updatedAt + validMinutes; }
  void Updated() { updatedAt = UtcNow(); }

  std::optional<UtcTime> updatedAt;
  // None means no articles.
  std::optional<RemoteConfigNewsModel> news = RemoteConfigNewsModel();

  static void Members(auto& self, auto&& member) {
    member("updatedAt", self.updatedAt);
    member("news", self.news);
  }
};

}  // namespace tez
