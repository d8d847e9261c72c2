/*
 * Turns web addresses and mail drafts into encoded text and emits it through `opened`. A web
 * address has to pass IsWebAddress first.
 */
#include "platform/device/Links.h"

#include <QUrl>

namespace tez {
namespace {

QUrl Parse(std::string_view url) { return QUrl(QString::fromUtf8(url).trimmed()); }

std::string Escape(std::string_view text, const QByteArray& keep = {}) {
  return QByteArrayView(text).toByteArray().toPercentEncoding(keep).toStdString();
}

}  // namespace

bool Links::IsWebAddress(std::string_view url) {
  const QUrl parsed = Parse(url);
  return parsed.isValid() && (parsed.scheme() == u"http" || parsed.scheme() == u"https") && !parsed.host().isEmpty();
}

bool Links::OpenWeb(std::string_view url) const {
  if (!IsWebAddress(url)) return false;
  opened.Emit(Parse(url).toEncoded().toStdString());
  return true;
}

void Links::ComposeMail(std::string_view recipient, std::string_view subject, std::string_view body) const {
  // Escaping keeps the text from adding fields of its own: the subject "Q&A" becomes "Q%26A".
  opened.Emit("mailto:" + Escape(recipient, "@") + "?subject=" + Escape(subject) + "&body=" + Escape(body));
}

}  // namespace tez
