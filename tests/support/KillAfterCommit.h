#pragma once

#include <functional>
#include <string>

namespace tez {

// Kills this process the moment that a chosen transaction of a SQLite file has been committed: what it wrote is in the
// file, and nothing after it. It watches the file's write-ahead log for the frame that ends a transaction, so it holds
// for the files that the game opens, which keep one. Install it before the first file is opened.
class KillAfterCommit {
 public:
  // Makes every SQLite file of the process go through this watch, once.
  static void Install();
  // From now on, counts the transactions committed to the file of that name and dies at the end of the `count`th;
  // or, given `instead`, runs that there, as a test that plays the death in the process itself does. 0 disarms.
  static void Arm(const std::string& fileName, int count, std::function<void()> instead = {});
};

}  // namespace tez
