#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tez {

using Samples = std::vector<float>;

// Our sound files, as one channel from -1 to 1, by name.
std::map<std::string, Samples> ReadSoundFiles();

// A stretch of a recording that is not silent, from `begin` to `end` in samples.
struct Stretch {
  std::ptrdiff_t begin = 0;
  std::ptrdiff_t end = 0;
};
// Stretches of sound with at least `gap` samples of silence between them.
std::vector<Stretch> SplitAtSilence(const Samples& recording, std::ptrdiff_t gap);

// Where a sound was found in a recording, and how much of it.
struct Match {
  std::ptrdiff_t start = 0;
  // 1 when it came at its own loudness.
  double gain = 0;
};
// Finds the sound as starting between `earliest` and `latest`, and takes it out of the recording, so that sounds on top
// of each other are found one by one, the loudest first.
Match TakeOut(Samples& recording, const Samples& sound, std::ptrdiff_t earliest, std::ptrdiff_t latest);

// Fits the loudness again, once the sounds on top of it are taken out too. A few rounds of this for sounds that share
// notes give what fitting all at once would.
void Refit(Samples& rest, const Samples& sound, Match& match);

// Whether the sound came whole, at its own loudness, once every sound around it is taken out: in every 10 ms of it
// that is not yet silent, what is left of the recording is far quieter than the sound.
bool IsWhole(const Samples& rest, const Samples& sound, const Match& match);

}  // namespace tez
