#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "service/Protocol.h"

namespace tez {

// Follows the nesting of a JSON text as its bytes arrive, keeping nothing of it, so that a body which is nested too
// deeply or holds too many values is refused after its first few bytes instead of being read whole and parsed. It
// counts as the limits in Protocol.h say: every object, array, string, number, true, false and null, and no member's
// name. It does not check the text otherwise: the parser does that later.
class JsonShape {
 public:
  explicit JsonShape(int maxDepth = kMaxRequestDepth, std::size_t maxValues = kMaxRequestValues)
      : maxDepth(maxDepth), maxValues(maxValues) {}

  // False once the text so far is nested deeper than maxDepth, or has more than maxValues values.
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
      const bool word = !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '[' || c == ']' ||
                          c == '{' || c == '}' || c == ',' || c == ':');
      if (word) {
        // A number, true, false or null begins.
        if (!inWord) Value();
        inWord = true;
        continue;
      }
      inWord = false;
      switch (c) {
        case '"':
          inString = true;
          // In an object, a string after its opening or a comma is a member's name.
          if (!(InObject() && expectName)) Value();
          expectName = false;
          break;
        case '[':
        case '{':
          Value();
          tooDeep = tooDeep || ++depth > maxDepth;
          if (depth <= maxDepth) objects.push_back(c == '{');
          expectName = c == '{';
          break;
        case ']':
        case '}':
          if (depth > 0 && depth <= maxDepth) objects.pop_back();
          if (depth > 0) --depth;
          expectName = false;
          break;
        case ',': expectName = InObject(); break;
        default: break;
      }
    }
    return !tooDeep && !tooMany;
  }

  bool tooDeep = false;
  bool tooMany = false;

 private:
  void Value() { tooMany = tooMany || ++values > maxValues; }
  bool InObject() const { return depth > 0 && depth <= maxDepth && objects.back(); }

  const int maxDepth;
  const std::size_t maxValues;
  int depth = 0;
  std::size_t values = 0;
  // Of each open array or object, whether it is an object.
  std::vector<bool> objects;
  bool inString = false;
  bool escaped = false;
  bool inWord = false;
  bool expectName = false;
};

}  // namespace tez
