// Stands for a reminders' waiter that has been killed and is still ending: it holds a set's lock as a waiter does,
// noted with its process id, and its main thread ends, while another thread keeps its files until its standard input
// closes. Its argument is the lock's file. It prints a line once the lock is held.
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  const int lock = open(argv[1], O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const std::string self = std::to_string(getpid());
  if (lock < 0 || flock(lock, LOCK_EX) != 0 || ftruncate(lock, 0) != 0 ||
      write(lock, self.data(), self.size()) != static_cast<ssize_t>(self.size())) {
    return EXIT_FAILURE;
  }
  std::thread([] {
    char byte = 0;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    _exit(EXIT_SUCCESS);
  }).detach();
  std::puts("held");
  std::fflush(stdout);
  pthread_exit(nullptr);
}
