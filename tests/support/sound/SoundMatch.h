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

// The first sample from there on that is not silent, or the end.
std::ptrdiff_t FindOnset(const Samples& recording, std::ptrdiff_t from);

// Where a sound was found in a recording, and how much of it.
struct Match {
  std::ptrdiff_t start = 0;
  // 1 when it came at its own loudness.
  double gain = 0;
};
// Finds the sound as starting between `earliest` and `latest`, by least squares, with the loudness that fits best.
Match Locate(const Samples& recording, const Samples& sound, std::ptrdiff_t earliest, std::ptrdiff_t latest);
// Adds the sound at that loudness; a negative one takes it out.
void Add(Samples& recording, const Samples& sound, std::ptrdiff_t start, double gain);
// Locates the sound and takes it out, so that sounds on top of each other are found one by one, the loudest first.
Match TakeOut(Samples& recording, const Samples& sound, std::ptrdiff_t earliest, std::ptrdiff_t latest);

// Fits the loudness of sounds taken out, all at once, where they were found: sounds on top of each other, with notes in
// common, pull at each other's fit when they are fitted one by one.
void FitTogether(Samples& rest, const std::vector<const Samples*>& sounds, std::vector<Match>& matches);

// The sounds of a burst, asked for one after another, as the mixer starts them: the earliest where the stretch of
// sound from `begin` shows it, each of the others there or up to `places` - 1 buffers of the mixer later, when the
// mixer began buffers among them. Of those places, the one where the files, mixed at the loudness that fits them best,
// leave least of the recording unexplained. Takes the sounds out of `rest`.
std::vector<Match> FitBurst(Samples& rest, const std::vector<const Samples*>& sounds, std::ptrdiff_t begin,
                            std::ptrdiff_t buffer, int places = 3);

// The sounds of one stretch of sound, asked for one after another: a burst whose later sounds may come at any buffer
// that the stretch holds, as when the thread that asks for them waits for a core between them.
std::vector<Match> FitStretch(Samples& rest, const std::vector<const Samples*>& sounds, const Stretch& stretch,
                              std::ptrdiff_t buffer);

// Whether the sound came whole, at its own loudness, once every sound around it is taken out: in every 10 ms of it
// that is within 20 dB of its loudest, what is left of the recording is far quieter than the sound.
bool IsWhole(const Samples& rest, const Samples& sound, const Match& match);

}  // namespace tez
