#include <gmock/gmock.h>

#include <array>
#include <locale>
#include <numeric>

namespace {

// The C++ library fills the table behind its locale's narrow() one character at a time, on whichever thread asks
// first, and every pattern compiled reads it: a test's web server and its client, each on a thread of its own, race on
// it. ThreadSanitizer then stops the thread to describe the race, which takes seconds on a busy machine and outlasts
// the deadlines of what the test drives. Filled whole here, before any thread starts, the table is only ever read.
void FillTheNarrowTable() {
  std::array<char, 256> every{};
  std::iota(every.begin(), every.end(), '\0');
  std::array<char, 256> narrowed{};
  std::use_facet<std::ctype<char>>(std::locale())
      .narrow(every.data(), every.data() + every.size(), '\0', narrowed.data());
}

}  // namespace

int main(int argc, char** argv) {
  FillTheNarrowTable();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
