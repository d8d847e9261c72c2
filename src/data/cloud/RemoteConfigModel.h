#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/models/TezModel.h"
#include "platform/scene/Clock.h"

namespace tez {

// One language's words for an article. What it leaves empty is the article's own.
struct RemoteConfigNewsText {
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

// The plain members are the article in English, and in every language that it has no words of its own for:
//
//   {"title": "Six games a day", "message": "...", "fr": {"title": "Six jeux par jour", "message": "..."}}
struct RemoteConfigNews : RemoteConfigNewsText {
  std::optional<RemoteConfigNewsText> fr;
  std::optional<RemoteConfigNewsText> ptBR;
  std::optional<RemoteConfigNewsText> esMX;
  std::optional<RemoteConfigNewsText> it;

  // A language code of Localisation.
  RemoteConfigNewsText InLanguage(std::string_view code) const {
    RemoteConfigNewsText text = *this;
    for (const auto& [language, words] : {std::pair{"fr", &fr}, {"pt-BR", &ptBR}, {"es-MX", &esMX}, {"it", &it}}) {
      if (language != code || !words->has_value()) continue;
      for (auto [own, translated] : {std::pair{&text.postDate, &(*words)->postDate},
                                     {&text.title, &(*words)->title},
                                     {&text.message, &(*words)->message},
                                     {&text.url, &(*words)->url},
                                     {&text.urlText, &(*words)->urlText}}) {
        if (!translated->empty()) *own = *translated;
      }
    }
    return text;
  }

  static void Members(auto& self, auto&& member) {
    RemoteConfigNewsText::Members(self, member);
    member("fr", self.fr);
    member("pt-BR", self.ptBR);
    member("es-MX", self.esMX);
    member("it", self.it);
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
