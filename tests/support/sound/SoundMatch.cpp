#include "support/sound/SoundMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "platform/device/Resources.h"

namespace tez {
namespace {

// Quieter than this is silence. The path from file to sink changes no sample, so only a resampling sink needs it.
constexpr float kSilence = 2.0f / 32768;

// In lanes that the compiler can keep in vector registers. Single precision is plenty for a few seconds of sound.
double Dot(const float* a, const float* b, std::ptrdiff_t count) {
  constexpr int kLanes = 8;
  float lanes[kLanes] = {};
  std::ptrdiff_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    for (int lane = 0; lane < kLanes; ++lane) lanes[lane] += a[i + lane] * b[i + lane];
  }
  double sum = 0;
  for (; i < count; ++i) sum += double(a[i]) * b[i];
  for (const float lane : lanes) sum += lane;
  return sum;
}

// Of two sounds at those starts, where they overlap within a recording of `length` samples.
double Overlap(const Samples& a, std::ptrdiff_t aStart, const Samples& b, std::ptrdiff_t bStart,
               std::ptrdiff_t length) {
  const std::ptrdiff_t from = std::max(aStart, bStart);
  const std::ptrdiff_t to = std::min({aStart + std::ssize(a), bStart + std::ssize(b), length});
  return from < to ? Dot(a.data() + (from - aStart), b.data() + (from - bStart), to - from) : 0;
}

// Of the sound from `start` with what the recording holds there.
double WithRecording(const Samples& recording, const Samples& sound, std::ptrdiff_t start) {
  const std::ptrdiff_t heard = std::min(std::ssize(sound), std::ssize(recording) - start);
  return heard > 0 ? Dot(recording.data() + start, sound.data(), heard) : 0;
}

// The normal equations of a least squares fit, each row ending with its right-hand side, solved by elimination: a
// handful of sounds at most.
std::vector<double> Solve(std::vector<std::vector<double>> system) {
  const std::size_t count = system.size();
  for (std::size_t pivot = 0; pivot < count; ++pivot) {
    for (std::size_t row = pivot + 1; row < count; ++row) {
      const double factor = system[row][pivot] / system[pivot][pivot];
      for (std::size_t column = pivot; column <= count; ++column) system[row][column] -= factor * system[pivot][column];
    }
  }
  std::vector<double> solution(count);
  for (std::size_t row = count; row-- > 0;) {
    double value = system[row][count];
    for (std::size_t column = row + 1; column < count; ++column) value -= system[row][column] * solution[column];
    solution[row] = value / system[row][row];
  }
  return solution;
}

// Our files are 16-bit mono PCM with a plain header; anything else is a fault of the file.
Samples Decode(const std::string& file) {
  constexpr std::size_t kHeader = 44;
  if (file.size() < kHeader || file.compare(0, 4, "RIFF") != 0 || file.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("not a WAV file");
  }
  std::size_t at = 12;
  while (at + 8 <= file.size()) {
    std::uint32_t size = 0;
    std::memcpy(&size, file.data() + at + 4, 4);
    if (file.compare(at, 4, "data") == 0) {
      Samples samples(std::min<std::size_t>(size, file.size() - at - 8) / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t value = 0;
        std::memcpy(&value, file.data() + at + 8 + 2 * i, 2);
        samples[i] = value / 32768.0f;
      }
      return samples;
    }
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("a WAV file without samples");
}

}  // namespace

std::map<std::string, Samples> ReadSoundFiles() {
  std::map<std::string, Samples> sounds;
  for (const std::string& path : Resources::List("sounds")) {
    sounds[std::filesystem::path(path).stem().string()] = Decode(Resources::Read(path).value());
  }
  return sounds;
}

std::vector<Stretch> SplitAtSilence(const Samples& recording, std::ptrdiff_t gap) {
  std::vector<Stretch> stretches;
  for (std::ptrdiff_t i = 0; i < std::ssize(recording); ++i) {
    if (std::abs(recording[i]) <= kSilence) continue;
    if (stretches.empty() || i - stretches.back().end > gap) stretches.push_back({i, i});
    stretches.back().end = i + 1;
  }
  return stretches;
}

std::ptrdiff_t FindOnset(const Samples& recording, std::ptrdiff_t from) {
  for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0); i < std::ssize(recording); ++i) {
    if (std::abs(recording[i]) > kSilence) return i;
  }
  return std::ssize(recording);
}

Match Locate(const Samples& recording, const Samples& sound, std::ptrdiff_t earliest, std::ptrdiff_t latest) {
  const std::ptrdiff_t length = std::ssize(sound);
  earliest = std::max<std::ptrdiff_t>(earliest, 0);
  latest = std::min(latest, std::ssize(recording) - 1);
  if (earliest > latest) return {};
  // The least squares fit of the whole sound. Our sounds are tones, so a measure of likeness that ignores loudness
  // would fit as well a whole period later.
  Match best{.start = earliest};
  double bestFit = -1;
  for (std::ptrdiff_t start = earliest; start <= latest; ++start) {
    const double fit = Dot(recording.data() + start, sound.data(), std::min(length, std::ssize(recording) - start));
    if (fit > bestFit) {
      bestFit = fit;
      best.start = start;
    }
  }
  // What was cut off counts as not heard.
  best.gain = bestFit / Dot(sound.data(), sound.data(), length);
  return best;
}

void Add(Samples& recording, const Samples& sound, std::ptrdiff_t start, double gain) {
  const std::ptrdiff_t heard = std::min(std::ssize(sound), std::ssize(recording) - start);
  float* here = recording.data() + start;
  for (std::ptrdiff_t i = 0; i < heard; ++i) here[i] += static_cast<float>(gain) * sound[i];
}

Match TakeOut(Samples& recording, const Samples& sound, std::ptrdiff_t earliest, std::ptrdiff_t latest) {
  const Match match = Locate(recording, sound, earliest, latest);
  Add(recording, sound, match.start, -match.gain);
  return match;
}

void FitTogether(Samples& rest, const std::vector<const Samples*>& sounds, std::vector<Match>& matches) {
  const std::size_t count = sounds.size();
  for (std::size_t i = 0; i < count; ++i) Add(rest, *sounds[i], matches[i].start, matches[i].gain);
  std::vector<std::vector<double>> system(count, std::vector<double>(count + 1));
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      system[i][j] = Overlap(*sounds[i], matches[i].start, *sounds[j], matches[j].start, std::ssize(rest));
    }
    system[i][count] = WithRecording(rest, *sounds[i], matches[i].start);
  }
  const std::vector<double> gains = Solve(std::move(system));
  for (std::size_t i = 0; i < count; ++i) matches[i].gain = gains[i];
  for (std::size_t i = 0; i < count; ++i) Add(rest, *sounds[i], matches[i].start, -matches[i].gain);
}

namespace {

// The least squares fit of sounds at given starts, by their products with the recording and with each other, each
// worked out once however many arrangements ask for it. Of the recording, the fit leaves |rest|² − g·b unexplained,
// where b holds each sound's product with the recording and g the loudness that solves G g = b, G holding the sounds'
// products with each other where they overlap: only g·b tells one arrangement from another.
class Arrangements {
 public:
  Arrangements(const Samples& rest, const std::vector<const Samples*>& sounds) : rest(rest), sounds(sounds) {}

  // How much of the recording the sounds explain at those starts; NaN where their loudness cannot be told apart.
  double Explained(const std::vector<std::ptrdiff_t>& starts) {
    const std::size_t count = sounds.size();
    std::vector<std::vector<double>> system(count, std::vector<double>(count + 1));
    for (std::size_t i = 0; i < count; ++i) {
      for (std::size_t j = 0; j < count; ++j) system[i][j] = i <= j ? Overlapping(i, j, starts) : system[j][i];
      system[i][count] = Heard(i, starts[i]);
    }
    const std::vector<double> gains = Solve(system);
    double explained = 0;
    for (std::size_t i = 0; i < count; ++i) explained += gains[i] * system[i][count];
    return explained;
  }

 private:
  double Heard(std::size_t i, std::ptrdiff_t start) {
    const auto [found, isNew] = heard.try_emplace({i, start});
    if (isNew) found->second = WithRecording(rest, *sounds[i], start);
    return found->second;
  }

  double Overlapping(std::size_t i, std::size_t j, const std::vector<std::ptrdiff_t>& starts) {
    const auto [found, isNew] = overlaps.try_emplace({i, j, starts[i], starts[j]});
    if (isNew) found->second = Overlap(*sounds[i], starts[i], *sounds[j], starts[j], std::ssize(rest));
    return found->second;
  }

  const Samples& rest;
  const std::vector<const Samples*>& sounds;
  std::map<std::pair<std::size_t, std::ptrdiff_t>, double> heard;
  std::map<std::tuple<std::size_t, std::size_t, std::ptrdiff_t, std::ptrdiff_t>, double> overlaps;
};

}  // namespace

std::vector<Match> FitBurst(Samples& rest, const std::vector<const Samples*>& sounds, std::ptrdiff_t begin,
                            std::ptrdiff_t buffer, int places) {
  begin = std::clamp<std::ptrdiff_t>(begin, 0, std::ssize(rest));
  std::vector<Match> best(sounds.size());
  // Which of them came first the recording does not tell, and their files may begin with silences of their own. Nor
  // does the mix begin where any of them does: near-silent samples of a few add up to more than silence.
  constexpr std::ptrdiff_t kSlack = 4;
  std::vector<std::ptrdiff_t> firsts;
  for (const Samples* sound : sounds) {
    for (std::ptrdiff_t slack = -kSlack; slack <= kSlack; ++slack) {
      firsts.push_back(std::max<std::ptrdiff_t>(begin - FindOnset(*sound, 0) + slack, 0));
    }
  }
  std::ranges::sort(firsts);
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
  std::size_t arrangements = 1;
  for (std::size_t i = 0; i < sounds.size(); ++i) arrangements *= places;
  Arrangements fits(rest, sounds);
  double mostExplained = -std::numeric_limits<double>::infinity();
  std::vector<std::ptrdiff_t> starts(sounds.size());
  for (const std::ptrdiff_t start : firsts) {
    for (std::size_t arrangement = 0; arrangement < arrangements; ++arrangement) {
      // The earliest of them is where the sound begins: some sound is at the first place.
      bool isAnyFirst = false;
      bool isHeard = true;
      for (std::size_t i = 0, place = arrangement; i < sounds.size(); ++i, place /= places) {
        starts[i] = start + std::ptrdiff_t(place % places) * buffer;
        isAnyFirst |= place % places == 0;
        isHeard &= starts[i] < std::ssize(rest);
      }
      if (!isAnyFirst || !isHeard) continue;
      if (const double explained = fits.Explained(starts); explained > mostExplained) {
        mostExplained = explained;
        for (std::size_t i = 0; i < sounds.size(); ++i) best[i] = {.start = starts[i], .gain = 0};
      }
    }
  }
  FitTogether(rest, sounds, best);
  return best;
}

std::vector<Match> FitStretch(Samples& rest, const std::vector<const Samples*>& sounds, const Stretch& stretch,
                              std::ptrdiff_t buffer) {
  return FitBurst(rest, sounds, stretch.begin, buffer, int((stretch.end - stretch.begin) / buffer) + 1);
}

bool IsWhole(const Samples& rest, const Samples& sound, const Match& match) {
  if (std::abs(match.gain - 1) > 0.1) return false;
  constexpr std::ptrdiff_t kWindow = 441;
  const std::ptrdiff_t length = std::ssize(sound);
  std::vector<double> loudness;
  for (std::ptrdiff_t at = 0; at < length; at += kWindow) {
    loudness.push_back(Dot(sound.data() + at, sound.data() + at, std::min(kWindow, length - at)));
  }
  const double loudest = *std::ranges::max_element(loudness);
  for (std::ptrdiff_t window = 0; window < std::ssize(loudness); ++window) {
    // Below that the sound is dying away, and under another one's fit, a hair's error of that one would count.
    if (loudness[window] < loudest / 100) continue;
    const std::ptrdiff_t at = match.start + window * kWindow;
    const std::ptrdiff_t count = std::min({kWindow, length - window * kWindow, std::ssize(rest) - at});
    if (count <= 0 || Dot(rest.data() + at, rest.data() + at, count) > loudness[window] / 10) return false;
  }
  return true;
}

}  // namespace tez
