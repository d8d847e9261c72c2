#pragma once

namespace tez {

// Fontconfig reads its configuration, a few dozen XML files, once for the whole process, and the first text to be
// measured waits for it. This reads it on a thread of its own, from the moment the object is made; the text then finds
// it read, or reads it again if it comes first. Ready or not, the object waits for the thread when it goes.
class FontConfigReadAhead final {
 public:
  FontConfigReadAhead();
  ~FontConfigReadAhead();
  FontConfigReadAhead(const FontConfigReadAhead&) = delete;
  FontConfigReadAhead& operator=(const FontConfigReadAhead&) = delete;

  // Until a read-ahead that is under way has read the configuration; at once when there is none.
  static void Wait();
};

}  // namespace tez
