/*
 * Wraps Qt's text functions for callers that hold UTF-8 in standard strings. Texts are converted
 * to Qt's types on the way in and back on the way out. Only `SortsBefore` keeps state between
 * calls: the collator and the language it was last set to.
 */
#include "platform/device/TextServices.h"

#include <QCollator>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

#include "platform/device/Localisation.h"
#include "platform/scene/Global.h"

namespace tez::TextServices {
namespace {

constexpr int kLongestLabel = 63;
constexpr int kLongestDomain = 255;

QByteArray Bytes(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

struct Alphabet {
  std::string_view language;
  QCollator collator;
};

}  // namespace

std::string ToBase64(std::string_view bytes) { return Bytes(bytes).toBase64().toStdString(); }

std::optional<std::string> FromBase64(std::string_view text) {
  // Without this option Qt would skip characters that are not Base64 and decode the rest.
  const auto result = QByteArray::fromBase64Encoding(Bytes(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

std::string RepairUtf8(std::string_view bytes) { return Text(bytes).toStdString(); }

std::string ToLower(std::string_view text) { return Text(text).toLower().toStdString(); }

std::optional<std::string> DomainToAscii(std::string_view domain) {
  QByteArrayList labels;
  // Besides the full stop, the ideographic, fullwidth and halfwidth forms of it separate labels.
  for (const QString& label : Text(domain).split(QRegularExpression(R"([.\x{3002}\x{FF0E}\x{FF61}])"))) {
    // An ASCII label passes as it is, also with punctuation that no host name may hold.
    const bool isAscii = std::ranges::all_of(label, [](QChar c) { return c.unicode() < 0x80; });
    labels.append(isAscii ? label.toLatin1() : QUrl::toAce(label));
    // The limit applies to the encoded label: "bücher" counts as the 13 characters of
    // "xn--bcher-kva". `toAce` gives an empty result for a label it rejects, and a trailing dot
    // leaves an empty label, so both end here.
    if (labels.back().isEmpty() || labels.back().size() > kLongestLabel) return std::nullopt;
  }
  const QByteArray ascii = labels.join('.');
  if (ascii.size() > kLongestDomain) return std::nullopt;
  return ascii.toStdString();
}

bool Matches(std::string_view text, std::string_view pattern) {
  // Anchoring also groups the pattern, so "a|b" does not match "ab". An invalid pattern matches
  // nothing.
  return QRegularExpression(QRegularExpression::anchoredPattern(Text(pattern))).match(Text(text)).hasMatch();
}

bool SortsBefore(std::string_view a, std::string_view b) {
  auto& alphabet = Global<Alphabet>();
  const std::string_view language = Localisation::CurrentLanguage().code;
  // The locale is set only when the language changes, because a sort calls this for many pairs.
  if (std::exchange(alphabet.language, language) != language) alphabet.collator.setLocale(QLocale(Text(language)));
  return alphabet.collator.compare(Text(a), Text(b)) < 0;
}

}  // namespace tez::TextServices
