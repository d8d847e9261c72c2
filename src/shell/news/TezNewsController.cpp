/*
 * Shows the configured articles in the player's language. LoadNews runs at the start, on
 * UI_UPDATED and when the remote configuration changes. It rebuilds articles and rows together and
 * in the same order, so the index that comes with "openURL" finds the right article.
 */
#include "shell/news/TezNewsController.h"

#include "catalogue/TezEvent.h"
#include "data/cloud/FirebaseServer.h"
#include "platform/device/Links.h"
#include "platform/device/Localisation.h"

namespace tez {

void TezNewsController::Awake() {
  view.On("close", [this] { Hide(); });
  view.On("openURL", [this](int index) { Links::Instance().OpenWeb(articles.at(index).url); });
  Listen(TezEvent::UI_UPDATED, [this] { LoadNews(); });
  FirebaseServer::Instance().onRemoteConfigUpdated.Connect(*this, [this] { LoadNews(); });
  LoadNews();
}

void TezNewsController::LoadNews() {
  articles.clear();
  for (const RemoteConfigNews& article :
       FirebaseServer::Instance().remoteConfig.news.value_or(RemoteConfigNewsModel()).data) {
    articles.push_back(article.InLanguage(Localisation::CurrentLanguage().code));
  }
  // Has to come before the placeholder is added, since articles is never empty after that.
  view.Set("empty", articles.empty());
  if (articles.empty()) articles.emplace_back().message = Localisation::Text("news/unavailable");

  std::vector<Row> rows;
  for (const RemoteConfigNewsText& article : articles) {
    // The link text stays empty unless the address is a web address.
    rows.push_back({{"date", article.postDate},
                    {"title", article.title},
                    {"message", article.message},
                    {"urlDesc", Links::IsWebAddress(article.url) ? article.urlText : ""}});
  }
  articleRoot.SetRows(std::move(rows));
}

}  // namespace tez
