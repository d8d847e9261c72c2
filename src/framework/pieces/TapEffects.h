#pragma once

namespace tez {

class TezGamePiece;

// A flash at a piece: its shape in its true colour, growing while it fades.
struct TapEffect {
  const char* templateName;
  float startAlpha;
  float growth;
};

inline constexpr TapEffect TezGameJuiceHalo{"GameJuiceHalo", 1, 2};
inline constexpr TapEffect TezGameJuicePop{"GameJuicePop", 1, 2};
inline constexpr TapEffect TezGameJuicePop018{"GameJuicePop018", 0.25f, 1.5f};

// The effect comes from the piece's pool and returns by itself. A piece without a look or a pool shows none.
void ShowTapEffect(const TezGamePiece& piece, const TapEffect& effect, float time = 0.3f);

}  // namespace tez
