#pragma once

#include "framework/pieces/TezGamePieceModel.h"
#include "platform/scene/Drawable.h"

namespace tez {

// A look as it appears on the board, at the origin and one world unit across. Without a colour it is the outline of its
// shape.
DrawList PictureOf(const TezGamePieceModel& model, const std::string& text = {});

}  // namespace tez
