#pragma once

namespace tez {

// The ids of the event bus, each with the payload that it carries, if any.
enum class TezEvent {
  PRE_HIDE_CLOSEGAME_BUTTON = 0,
  PRE_RESTART_GAME = 1,
  PRE_RESET_GAME = 2,
  CONFIG_LOADED = 3,
  LOGIN_DATE_PICKED = 4,
  PLAY_GAME = 5,  // TezGameType
  UI_UPDATED = 6,
  UI_CURRENTGAMECHANGED = 7,  // bool: the swap was asked from the start panel
  TUTORIAL_CLOSE = 11,
  TUTORIAL_STARTGAME = 12,
  GAME_UPDATE_INSTRUCTIONS = 13,  // TezQuestionData
  GAME_UPDATE_SCORE = 14,         // int
  GAME_UPDATE_DIFFICULTY = 15,    // int
  GAME_NEXT_QUESTION = 16,        // bool: the answer was correct
  GAME_DISABLE_BUTTONS = 17,
  GAME_ENABLE_BUTTONS = 18,
  GAME_END = 19,  // TezAnalyticsGameModel
};

}  // namespace tez
