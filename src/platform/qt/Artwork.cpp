#include "platform/qt/Artwork.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <span>

#include "platform/scene/Global.h"

namespace tez {
namespace {

constexpr QRgb kUntinted = 0xffffffff;

QImage Tinted(QImage image, QRgb tint) {
  const uint red = qRed(tint) + 1;
  const uint green = qGreen(tint) + 1;
  const uint blue = qBlue(tint) + 1;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(qRed(pixel) * red >> 8, qGreen(pixel) * green >> 8, qBlue(pixel) * blue >> 8, qAlpha(pixel));
  }
  return image;
}

}  // namespace

Artwork& Artwork::Instance() { return Global<Artwork>(); }

QImage Artwork::SpriteImage(const QString& name, QSize size, QRgb tint) {
  return Image({false, name, size, tint | 0xff000000});
}

QImage Artwork::TextImage(const QString& text, QSize size, QRgb tint) {
  return Image({true, text, size, tint | 0xff000000});
}

QImage Artwork::Icon(const QString& name, QSize size, QRgb tint) {
  return Tinted(Rasterise({false, name, size, kUntinted}).copy({QPoint(kPadding, kPadding), size}), tint);
}

QFont Artwork::LetteringFont() {
  QFont font(kFontFamily);
  font.setPixelSize(kLetteringEm);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

Artwork::Lettering Artwork::LetteringOf(const QString& text) {
  if (const Lettering* known = letterings.object(text)) return *known;
  if (!letteringMetrics) {
    letteringFont = LetteringFont();
    letteringMetrics.emplace(letteringFont);
  }
  const QFontMetricsF& metrics = *letteringMetrics;
  const double baseline = metrics.capHeight() / 2;
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  // Numbers change often (a board of them at each question) and have no ligatures, so they are put together from
  // outlines of their digits, each placed where the line's own advances put it.
  const bool digitsOnly = !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (digitsOnly) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar digit = text[i];
      QPainterPath& glyph = digitOutlines[digit.unicode() - u'0'];
      if (glyph.isEmpty()) glyph.addText(0, baseline, letteringFont, QString(digit));
      path.addPath(glyph.translated(i == 0 ? 0 : metrics.horizontalAdvance(text.first(i)), 0));
    }
  } else {
    path.addText(0, baseline, letteringFont, text);
  }
  path = QTransform::fromScale(1.0 / kLetteringEm, 1.0 / kLetteringEm).map(path);
  Lettering lettering{path, path.boundingRect(), metrics.horizontalAdvance(text) / kLetteringEm};
  letterings.insert(text, new Lettering(lettering));
  return lettering;
}

QImage Artwork::Image(const Key& key) {
  if (const QImage* known = images.object(key)) return *known;
  QImage image =
      key.tint == kUntinted ? Rasterise(key) : Tinted(Image({key.isText, key.content, key.size, kUntinted}), key.tint);
  images.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

QImage Artwork::Rasterise(const Key& key) {
  QImage image(key.size + QSize(2, 2) * kPadding, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kPadding, kPadding);
  if (key.isText) {
    const Lettering lettering = LetteringOf(key.content);
    painter.scale(key.size.width() / lettering.ink.width(), key.size.height() / lettering.ink.height());
    painter.translate(-lettering.ink.topLeft());
    painter.fillPath(lettering.outline, Qt::white);
  } else {
    if (!documents.contains(key.content)) {
      documents.insert(key.content, new QSvgRenderer(":/sprites/" + key.content + ".svg"));
    }
    documents.object(key.content)->render(&painter, QRectF(QPointF(), key.size));
  }
  // An image that was painted on keeps the painter's buffers, which are far larger than itself.
  return image.copy();
}

}  // namespace tez
