#pragma once

#include <cstddef>
#include <string_view>

namespace tez {

// Follows the nesting of a JSON text as its bytes arrive, keeping nothing of it, so that a body which is nested too
// deeply or holds too many values is refused after its first few bytes instead of being read whole and parsed. It does
// not check the text otherwise: the parser does that later.
class JsonShape {
 public:
  JsonShape(int maxDepth, std::size_t maxItems) : maxDepth(maxDepth), maxItems(maxItems) {}

  // False once the text so far is nested deeper than maxDepth, or has more than maxItems arrays, objects and commas.
  bool Feed(std::string_view bytes) {
    for (const char c : bytes) {
      if (inString) {
        if (escaped) {
          escaped = false;
        } else if (c == '\\') {
          escaped = true;
        } else if (c == '"') {
          inString = false;
        }
        continue;
      }
      switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
          tooDeep = tooDeep || ++depth > maxDepth;
          ++items;
          break;
        case ']':
        case '}': --depth; break;
        case ',': ++items; break;
        default: break;
      }
    }
    tooMany = items > maxItems;
    return !tooDeep && !tooMany;
  }

  bool tooDeep = false;
  bool tooMany = false;

 private:
  const int maxDepth;
  const std::size_t maxItems;
  int depth = 0;
  std::size_t items = 0;
  bool inString = false;
  bool escaped = false;
};

}  // namespace tez
