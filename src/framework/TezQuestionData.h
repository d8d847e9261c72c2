#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/pieces/TezGamePieceModel.h"

namespace tez {

enum class TezGameUIButtonPressedType { One, Two, Three, Four };

// What a question shows around the play area: the payload of GAME_UPDATE_INSTRUCTIONS.
struct TezQuestionData {
  std::string instructions;
  // Something to read before answering, as opposed to the question itself.
  bool isInstruction = false;
  // Two to four answer buttons, or none. Texts win over pieces.
  std::vector<std::string> btnTexts;
  Looks btnPieces;
  // Drawn beside the instruction.
  std::optional<TezGamePieceModel> model;
};

}  // namespace tez
