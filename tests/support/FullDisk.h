#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tez {

// While it lives, no file of this process takes another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    const rlimit nothing{0, previousLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit previousLimit{};
  void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace tez
