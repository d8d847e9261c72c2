/*
 * Provides the far ends for the game's network code: a server as a child process, an HTTP server
 * and an SMTP relay on threads of this one. Each listens on loopback and puts its address in url
 * once the port is known, so url is to be read after the start. A ServerProcess started again
 * takes its port from the url of its last run.
 */
#include "support/Loopback.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <fstream>

namespace tez {
namespace {

// Without its line end. Empty at the end of the input.
std::string ReadLine(int descriptor) {
  std::string line;
  for (char c; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

std::shared_ptr<void> StartQt() {
  struct Application {
    // Qt keeps a reference to the count, so it stands before the application and is destroyed
    // after it.
    int argumentCount = 0;
    QCoreApplication qt{argumentCount, nullptr};
  };
  return std::make_shared<Application>();
}

bool ServerProcess::Start(const std::vector<std::string>& options) {
  // A url that ends in ":4711" gives ":4711" again; with no url yet, port 0 lets the system
  // choose.
  const std::string port = url.empty() ? ":0" : url.substr(url.rfind(':'));
  std::vector<std::string> words = {TEZ_SERVER_PROGRAM, "--data-dir", directory, "--listen", "127.0.0.1" + port};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> arguments;
  // The pointers lead into the strings, so words must not change from here until execv.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::filesystem::create_directories(directory);
  const int log = open((directory / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  int output[2];
  if (log < 0 || pipe2(output, O_CLOEXEC) != 0) return false;
  process = fork();
  if (process == 0) {
    // Has the kernel kill the server when the thread that started it ends, even by a crash.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 lack the close-on-exec flag, so they stay open in the server while
    // the originals close.
    dup2(output[1], STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    if (openFiles) {
      const rlimit limit{openFiles->first, openFiles->second};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  close(log);
  // With this end still open here, ReadLine would never see the end of input from a child that
  // exits without a greeting.
  close(output[1]);
  const std::string greeting = ReadLine(output[0]);
  close(output[0]);
  if (!greeting.starts_with("Listening on ")) return false;
  url = greeting.substr(greeting.rfind(' ') + 1);
  return true;
}

void ServerProcess::Kill() { End(SIGKILL); }

int ServerProcess::Stop() { return End(SIGTERM); }

int ServerProcess::End(int signal) {
  if (process <= 0) return -1;
  kill(process, signal);
  int status = 0;
  // Clearing the process id makes a second Kill or Stop do nothing, as the system may have given
  // the number to another process.
  waitpid(std::exchange(process, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::Log() const {
  std::ifstream file(directory / "server.log");
  return {std::istreambuf_iterator<char>(file), {}};
}

WebServer::WebServer() : routes(std::make_unique<httplib::Server>()) {}

// Makes listen_after_bind return, without which the join in the thread's destructor would wait
// forever.
WebServer::~WebServer() { routes->stop(); }

void WebServer::Start() {
  routes->set_keep_alive_max_count(1);
  url = "http://127.0.0.1:" + std::to_string(routes->bind_to_any_port("127.0.0.1"));
  thread = std::jthread([this] { routes->listen_after_bind(); });
  while (!routes->is_running()) std::this_thread::yield();
}

LoopbackListener ListenOnLoopback(int backlog, const char* what) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0 for bind to choose one, and getsockname then writes it here.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (listener < 0 || bind(listener, generic, size) != 0 || listen(listener, backlog) != 0 ||
      getsockname(listener, generic, &size) != 0) {
    // Read before close, which may change errno.
    const int problem = errno;
    if (listener >= 0) close(listener);
    throw std::system_error(problem, std::generic_category(), what);
  }
  return {listener, ntohs(address.sin_port)};
}

Mailbox::Mailbox() : listener(-1) {
  const LoopbackListener loopback = ListenOnLoopback(4, "mailbox");
  listener = loopback.socket;
  url = "smtp://127.0.0.1:" + std::to_string(loopback.port);
  thread = std::jthread([this] {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
      Converse(connection);
  });
}

Mailbox::~Mailbox() {
  // Wakes the thread from accept. The descriptor is closed after the join, so its number cannot be
  // reused while the thread still uses it.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  close(listener);
}

std::string Mailbox::Received() {
  const std::scoped_lock lock(mutex);
  return received;
}

void Mailbox::Converse(int connection) {
  const auto say = [&](std::string_view line) { send(connection, line.data(), line.size(), MSG_NOSIGNAL); };
  say("220 ready\r\n");
  bool inMail = false;
  // A blank line of a mail arrives as "\r" and is not empty, so it does not end the loop as the
  // end of input does.
  for (std::string line; !(line = ReadLine(connection)).empty();) {
    const std::scoped_lock lock(mutex);
    received += line + '\n';
    // The text of a mail gets no answer until the line with a single dot.
    if (inMail && line != ".\r") continue;
    inMail = line == "DATA\r";
    say(inMail ? "354 go on\r\n" : "250 ok\r\n");
  }
}

}  // namespace tez
