// Renders the logo as the square PNG icons that desktops look for beside the scalable one. Used by the build.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: tezmind-render-icons SVG FOLDER SIZE...\n", stderr);
    return EXIT_FAILURE;
  }
  QSvgRenderer logo(QString::fromLocal8Bit(argv[1]));
  if (!logo.isValid()) {
    std::fprintf(stderr, "tezmind-render-icons: cannot read %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  for (int i = 3; i < argc; ++i) {
    // Text that is no number gives 0, which makes a null image; the check before saving turns that
    // into a failure. Icons of earlier sizes stay written.
    const int size = QString(argv[i]).toInt();
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this the area around the logo could show
    // garbage.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    logo.render(&painter);
    // Drawing must be finished before the image is saved.
    painter.end();
    const QString path = QString::fromLocal8Bit(argv[2]) + '/' + argv[i] + ".png";
    if (size <= 0 || !icon.save(path)) {
      std::fprintf(stderr, "tezmind-render-icons: cannot write %s\n", qPrintable(path));
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
