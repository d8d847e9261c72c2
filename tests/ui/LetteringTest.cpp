/*
 * Compares Artwork's lettering and images with references made another way. One test rasterizes
 * its outlines beside a line laid out whole by Qt; another sets images prepared in bulk against
 * those a second Artwork makes on demand; the last follows QImage cache keys to see when
 * remembered images are dropped. Each test calls StartApplication first, since Qt's fonts need a
 * QGuiApplication.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "platform/qt/Artwork.h"

namespace tez {
namespace {

void StartApplication() {
  if (QCoreApplication::instance()) return;
  // Read while the application is constructed, so it has to be set before that; the tests then
  // need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps referring to the count and the arguments, so both must outlive this function.
  static int count = 1;
  static char name[] = "tezmind";
  static char* arguments[] = {name, nullptr};
  // Never destroyed: Qt cannot be shut down from a static destructor.
  new QGuiApplication(count, arguments);
}

// The line as Qt lays it out whole, which is how every lettering was made before numbers were composed of digits.
QPainterPath WholeLine(const QString& text) {
  const QFont font = Artwork::LetteringFont();
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  // The point given is the left end of the baseline. As y grows downward, half a capital's height
  // below zero centres capitals on y = 0.
  path.addText(0, QFontMetricsF(font).capHeight() / 2, font, text);
  return QTransform::fromScale(1.0 / Artwork::kLetteringEm, 1.0 / Artwork::kLetteringEm).map(path);
}

QImage Filled(const QPainterPath& outline, const QRectF& ink, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Painter transforms reach a point last call first: the ink's corner moves to the origin, then
  // the ink is stretched to fill the image, each axis by its own factor. The ink must have a width
  // and a height, as both are divided by.
  painter.scale(size.width() / ink.width(), size.height() / ink.height());
  painter.translate(-ink.topLeft());
  painter.fillPath(outline, Qt::white);
  return image;
}

int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  // The length comes from the first image alone, so both must share one size and format. Each byte
  // is one channel of a pixel.
  for (qsizetype i = 0; i < a.sizeInBytes(); ++i) largest = std::max(largest, std::abs(a.bits()[i] - b.bits()[i]));
  return largest;
}

TEST(LetteringTest, NumbersMadeOfDigitsLookLikeTheWholeLine) {
  StartApplication();
  Artwork artwork;
  const QString texts[] = {"0", "7", "11", "19", "48", "100", "247", "1234", "90817", "555", "3.5", "A", "x+1"};
  const QSize sizes[] = {{12, 16}, {23, 32}, {45, 64}, {91, 128}, {181, 256}};
  for (const QString& text : texts) {
    const QPainterPath whole = WholeLine(text);
    const Artwork::Lettering lettering = artwork.LetteringOf(text);
    EXPECT_NEAR(lettering.ink.left(), whole.boundingRect().left(), 1e-6) << text.toStdString();
    EXPECT_NEAR(lettering.ink.right(), whole.boundingRect().right(), 1e-6) << text.toStdString();
    EXPECT_NEAR(lettering.ink.top(), whole.boundingRect().top(), 1e-6) << text.toStdString();
    EXPECT_NEAR(lettering.ink.bottom(), whole.boundingRect().bottom(), 1e-6) << text.toStdString();
    for (const QSize size : sizes) {
      const QImage before = Filled(whole, whole.boundingRect(), size);
      const QImage after = Filled(lettering.outline, lettering.ink, size);
      // A channel may be off by one level of 255: outlines that agree only to a tiny fraction can
      // round differently along an antialiased edge.
      EXPECT_LE(LargestDifference(before, after), 1) << text.toStdString() << " at " << size.width();
    }
  }
}

TEST(LetteringTest, TextsPreparedTogetherEqualThoseMadeOnDemand) {
  StartApplication();
  std::vector<Artwork::TextRequest> board;
  // Crosses from two digits to three, with sizes and tints mixed: 90 is 64 wide in 0xff2a6cd4, 91
  // is 45 wide in 0xfff4f4f4.
  for (int number = 90; number < 138; ++number) {
    board.push_back(
        {QString::number(number), number % 3 ? QSize(45, 32) : QSize(64, 32), number % 2 ? 0xfff4f4f4 : 0xff2a6cd4});
  }
  // One twice, one untinted and tinted, and lines that are not numbers.
  board.push_back(board.front());
  board.push_back({"101", {45, 32}, 0xffffffff});
  board.push_back({"101", {45, 32}, 0xff802020});
  board.push_back({"Go!", {91, 64}, 0xff526171});
  // Next, texts whose untinted images are known, in another tint.
  std::vector<Artwork::TextRequest> next(board.begin(), board.begin() + 8);
  for (Artwork::TextRequest& request : next) request.tint = 0xff30a050;

  Artwork onDemand;
  Artwork prepared;
  prepared.SetCanvasPixels({540, 960});
  prepared.PrepareTexts(board);
  prepared.PrepareTexts(next);
  board.insert(board.end(), next.begin(), next.end());
  for (const auto& [text, size, tint] : board) {
    const QImage expected = onDemand.TextImage(text, size, tint);
    EXPECT_EQ(prepared.TextImage(text, size, tint), expected) << text.toStdString() << " at " << size.width();
  }
}

TEST(LetteringTest, WhatIsForgottenGoesOnceWhenTheNextPictureBegins) {
  StartApplication();
  Artwork artwork;
  artwork.SetCanvasPixels({540, 960});
  // An image made anew is a new image; a remembered one is handed out again.
  const auto text = [&] { return artwork.TextImage("42", {45, 32}, 0xff2a6cd4); };
  const auto sprite = [&] { return artwork.SpriteImage("Sprite_Face_Smile1", {64, 64}, 0xfff4f4f4); };
  const QImage firstText = text();
  const QImage firstSprite = sprite();
  artwork.BeginPicture();
  // Equal cache keys mean the same image data, so beginning a picture does not by itself drop the
  // text.
  EXPECT_EQ(text().cacheKey(), firstText.cacheKey());

  artwork.ForgetBeforeNextPicture();
  EXPECT_EQ(text().cacheKey(), firstText.cacheKey()) << "forgotten before the picture that is being drawn has ended";
  artwork.BeginPicture();
  const QImage secondText = text();
  const QImage secondSprite = sprite();
  EXPECT_NE(secondText.cacheKey(), firstText.cacheKey());
  EXPECT_NE(secondSprite.cacheKey(), firstSprite.cacheKey());
  // Made again, they look as they did.
  EXPECT_EQ(secondText, firstText);
  EXPECT_EQ(secondSprite, firstSprite);

  artwork.BeginPicture();
  EXPECT_EQ(text().cacheKey(), secondText.cacheKey()) << "forgotten again, without being asked";
}

}  // namespace
}  // namespace tez
