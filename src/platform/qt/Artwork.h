#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <optional>
#include <span>
#include <vector>

namespace tez {

inline constexpr char kFontFamily[] = "Quicksand";

// Turns sprites and lines of text into tinted images, and remembers the most recent ones.
class Artwork {
 public:
  // Around every image, so that its edges stay smooth when it is turned.
  static constexpr int kPadding = 2;

  // A line of text at an em of 1, with the middle of its capitals' left edge at the origin and y downwards.
  struct Lettering {
    QPainterPath outline;
    QRectF ink;
    double width = 0;
  };

  static Artwork& Instance();

  // Keeps about as many bytes of images as two pictures of the canvas would take.
  void SetCanvasPixels(QSizeF pixels) { images.setMaxCost(qsizetype(2 * 4 * pixels.width() * pixels.height())); }

  // What was drawn will not be drawn again soon, as when the day's games are over: the images and letterings remembered
  // so far go when the next picture begins, and with them the heap's free pages. Safe to call from any thread.
  void ForgetBeforeNextPicture() { forgetting.store(true, std::memory_order_relaxed); }
  // On the thread that draws, before each picture.
  void BeginPicture();

  // The images are `size` plus the padding, and ignore the tint's alpha.
  QImage SpriteImage(const QString& name, QSize size, QRgb tint);
  // The text's ink, stretched over `size`.
  QImage TextImage(const QString& text, QSize size, QRgb tint);
  struct TextRequest {
    QString text;
    QSize size;
    QRgb tint;
  };
  // Makes the text images that are not remembered yet, several at once on other threads, so that TextImage finds them
  // ready. A board of new numbers is otherwise filled one after another within one frame.
  void PrepareTexts(std::span<const TextRequest> requests);
  Lettering LetteringOf(const QString& text);
  // The font lettering is drawn in, at an em of kLetteringEm pixels.
  static constexpr int kLetteringEm = 100;
  static QFont LetteringFont();
  // A sprite without the padding, for a caller that keeps it: it is not remembered here.
  QImage Icon(const QString& name, QSize size, QRgb tint);

 private:
  struct Key {
    bool isText;
    QString content;
    QSize size;
    QRgb tint;

    bool operator==(const Key&) const = default;
    friend size_t qHash(const Key& key, size_t seed) {
      return qHashMulti(seed, key.isText, key.content, key.size.width(), key.size.height(), key.tint);
    }
  };

  QImage Image(const Key& key);
  QImage Rasterise(const Key& key);
  void Remember(const Key& key, const QImage& image);

  QFont letteringFont;
  std::optional<QFontMetricsF> letteringMetrics;
  std::array<QPainterPath, 10> digitOutlines;
  std::atomic<bool> forgetting = false;
  QCache<Key, QImage> images;
  QCache<QString, Lettering> letterings{96};
  QCache<QString, QSvgRenderer> documents{128};
  // Filling an outline touches no font, so it is safe on these.
  QThreadPool helpers;
};

}  // namespace tez
