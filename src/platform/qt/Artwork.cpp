#include "platform/qt/Artwork.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/device/Heap.h"
#include "platform/qt/HandOff.h"
#include "platform/scene/Global.h"

namespace tez {
namespace {

constexpr QRgb kUntinted = 0xffffffff;
// Each helper is woken for at least this many new images: filling one takes far longer than waking a thread.
constexpr std::size_t kSharePerHelper = 2;
constexpr int kMostHelpers = 7;
// Filling a text image takes a tenth of a millisecond or two.
constexpr auto kLongestWaitForHelpers = std::chrono::microseconds(400);

QImage Tinted(QImage image, QRgb tint) {
  const uint red = qRed(tint) + 1;
  const uint green = qGreen(tint) + 1;
  const uint blue = qBlue(tint) + 1;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(qRed(pixel) * red >> 8, qGreen(pixel) * green >> 8, qBlue(pixel) * blue >> 8, qAlpha(pixel));
  }
  return image;
}

QImage BlankImage(QSize size) {
  QImage image(size + QSize(2, 2) * Artwork::kPadding, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A copy whose outline has data of its own. Copies of a path share theirs, and filling one writes a cache into it
// without a lock, so a lettering that another thread fills must be one of these.
Artwork::Lettering OwnCopy(const Artwork::Lettering& lettering) {
  Artwork::Lettering copy = lettering;
  copy.outline = QPainterPath();
  copy.outline.setFillRule(lettering.outline.fillRule());
  copy.outline.addPath(lettering.outline);
  return copy;
}

// The text's ink, stretched over `size`, in white. Touches nothing shared, so any thread may call it on a lettering
// of its own.
QImage FillLettering(const Artwork::Lettering& lettering, QSize size) {
  QImage image = BlankImage(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(Artwork::kPadding, Artwork::kPadding);
  painter.scale(size.width() / lettering.ink.width(), size.height() / lettering.ink.height());
  painter.translate(-lettering.ink.topLeft());
  painter.fillPath(lettering.outline, Qt::white);
  painter.end();
  // An image that was painted on keeps the painter's buffers, which are far larger than itself.
  return image.copy();
}

}  // namespace

Artwork& Artwork::Instance() { return Global<Artwork>(); }

void Artwork::BeginPicture() {
  if (!forgetting.exchange(false, std::memory_order_relaxed)) return;
  images.clear();
  letterings.clear();
  ReturnFreePages();
}

QImage Artwork::SpriteImage(const QString& name, QSize size, QRgb tint) {
  return Image({false, name, size, tint | 0xff000000});
}

QImage Artwork::TextImage(const QString& text, QSize size, QRgb tint) {
  return Image({true, text, size, tint | 0xff000000});
}

void Artwork::PrepareTexts(std::span<const TextRequest> requests) {
  struct Job {
    Key key;
    // Its own copy: helpers fill it while this thread may fill the same text.
    Lettering lettering;
    QImage untinted;
    QImage tinted;
    // Free, taken, or done: the images are read once it is done.
    std::atomic<int> state = 0;

    void Do() {
      if (untinted.isNull()) untinted = FillLettering(lettering, key.size);
      if (key.tint != kUntinted) tinted = Tinted(untinted, key.tint);
    }
  };
  // A helper that starts only once this thread has done every job finds none left, so nobody waits for it.
  struct Batch {
    std::deque<Job> jobs;
    std::atomic<std::size_t> finished = 0;

    void Work() {
      for (Job& job : jobs) {
        int free = 0;
        if (!job.state.compare_exchange_strong(free, 1)) continue;
        job.Do();
        job.state.store(2, std::memory_order_release);
        ++finished;
      }
    }
  };
  const auto batch = std::make_shared<Batch>();
  std::deque<Job>& jobs = batch->jobs;
  for (const TextRequest& request : requests) {
    const Key key{true, request.text, request.size, request.tint | 0xff000000};
    if (images.contains(key) || std::ranges::any_of(jobs, [&](const Job& job) { return job.key == key; })) continue;
    // The outlines come from the font, which belongs to this thread.
    Job& job = jobs.emplace_back(key, OwnCopy(LetteringOf(key.content)));
    if (const QImage* known = images.object({true, key.content, key.size, kUntinted})) job.untinted = *known;
  }
  if (jobs.size() < kSharePerHelper) return;

  // Helpers run only on cores that nothing else wants, so that on a busy machine they never take this thread's.
  const int mostHelpers = std::clamp(QThread::idealThreadCount() - 1, 1, kMostHelpers);
  if (helpers.maxThreadCount() != mostHelpers) {
    helpers.setMaxThreadCount(mostHelpers);
    helpers.setThreadPriority(QThread::IdlePriority);
  }
  const auto helping = std::min<std::size_t>(mostHelpers, jobs.size() / kSharePerHelper);
  static HandOff toHelpers;
  for (std::size_t i = 0; i < helping; ++i) {
    std::function<void()> help = [batch] {
      toHelpers.TakeOver();
      batch->Work();
    };
    toHelpers.Give();
    helpers.start(std::move(help));
  }
  // This thread fills too, then waits a moment for the images that helpers are still filling, without sleeping:
  // woken again on a busy machine, it could wait far longer for a core. What is not done by then is done again here.
  batch->Work();
  const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForHelpers;
  while (batch->finished < jobs.size() && std::chrono::steady_clock::now() < deadline) {
  }
  const bool allDone = batch->finished == jobs.size();

  // In the order in which Image would have remembered them.
  for (Job& job : jobs) {
    const Key untintedKey{true, job.key.content, job.key.size, kUntinted};
    std::optional<Job> again;
    if (!allDone && job.state.load(std::memory_order_acquire) != 2) {
      // Not from the job, which a late helper may be filling still.
      again.emplace(job.key, LetteringOf(job.key.content));
      if (const QImage* known = images.object(untintedKey)) again->untinted = *known;
      again->Do();
    }
    const Job& made = again ? *again : job;
    if (!images.contains(untintedKey)) Remember(untintedKey, made.untinted);
    if (job.key.tint != kUntinted) Remember(job.key, made.tinted);
  }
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
  Remember(key, image);
  return image;
}

void Artwork::Remember(const Key& key, const QImage& image) {
  images.insert(key, new QImage(image), image.sizeInBytes());
}

QImage Artwork::Rasterise(const Key& key) {
  if (key.isText) return FillLettering(LetteringOf(key.content), key.size);
  if (!documents.contains(key.content)) {
    documents.insert(key.content, new QSvgRenderer(":/sprites/" + key.content + ".svg"));
  }
  QImage image = BlankImage(key.size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kPadding, kPadding);
  documents.object(key.content)->render(&painter, QRectF(QPointF(), key.size));
  painter.end();
  // An image that was painted on keeps the painter's buffers, which are far larger than itself.
  return image.copy();
}

}  // namespace tez
