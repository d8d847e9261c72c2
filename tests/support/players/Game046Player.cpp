/*
 * Takes the digits out of the instruction and taps their keys in that order.
 */
#include "support/autoplay/SharpPlayer.h"

namespace tez {
namespace {

class Game046Player final : public SharpPlayer {
  Routine PlayQuestion() override {
    while (!screen->isInstruction) co_await NextFrame();
    std::string number = screen->instruction;
    // "Dial 40-75" would leave "4075".
    std::erase_if(number, [](char c) { return c < '0' || c > '9'; });
    for (const char digit : number) {
      co_await Ready();
      // The keys are read anew for each digit, so they may move between taps.
      screen->Tap(TheOne(screen->Pieces(), [&](const SeenPiece& key) { return key.text == std::string{digit}; }));
    }
  }
};

const PlayerOf<Game046Player> kPlayer(TezGameType::Game046);

}  // namespace
}  // namespace tez
