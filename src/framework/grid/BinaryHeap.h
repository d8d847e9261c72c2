#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace tez {

// A min-heap. It is our own because the way it breaks ties decides which route the path search finds, and the standard
// heap leaves that to the library.
template <class T, class Less>
class BinaryHeap {
 public:
  explicit BinaryHeap(Less less) : less(std::move(less)) {}

  bool IsEmpty() const { return items.empty(); }

  // False, adding nothing, when the item is in the heap already.
  bool AddUnique(T item) {
    if (std::ranges::find(items, item) != items.end()) return false;
    items.push_back(item);
    for (std::size_t i = items.size() - 1; i > 0 && less(items[i], items[(i - 1) / 2]); i = (i - 1) / 2) {
      std::swap(items[i], items[(i - 1) / 2]);
    }
    return true;
  }

  // The heap must not be empty.
  T RemoveRoot() {
    const T root = std::exchange(items.front(), T(items.back()));
    items.pop_back();
    for (std::size_t i = 0, child = 1; child < items.size(); i = child, child = 2 * i + 1) {
      if (child + 1 < items.size() && less(items[child + 1], items[child])) ++child;
      if (!less(items[child], items[i])) break;
      std::swap(items[i], items[child]);
    }
    return root;
  }

 private:
  Less less;
  std::vector<T> items;
};

}  // namespace tez
