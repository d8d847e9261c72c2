#pragma once

#include <QFont>
#include <span>

namespace tez {

struct MenuFace {
  const char* family;
  QFont::Weight weight;
  int pixelSize;
};

// The faces that the menu's first picture lays out, at the default size in English: its headings, captions and
// labels, and the sizes that its fitted texts try on their way to a fit.
std::span<const MenuFace> MenuFaces();

// Opens them, with `font`'s other settings. Qt keeps faces per thread, for the thread that lays out the texts, and
// opening one asks fontconfig for its rendering settings.
void OpenMenuFaces(const QFont& font);

}  // namespace tez
