#pragma once

namespace tez {

// Qt's rasteriser shares out a fill of more rows than this among threads. At our sizes, waking them and waiting for
// them takes several times as long as the drawing, so tall things are drawn in bands.
inline constexpr int kBandHeight = 90;

}  // namespace tez
