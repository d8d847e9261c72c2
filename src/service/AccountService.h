#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "service/FacebookGraph.h"
#include "service/Protocol.h"

namespace tez {

// Accounts, their sessions and their entities. The game runs one in its own process, and the server shares one among
// devices. Safe to call from several threads.
class AccountService {
 public:
  struct Options {
    // Holds accounts.db, and news.json if there is one.
    std::filesystem::path directory;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    FacebookGraph facebook;
    // Mails the link for that token, or throws. Without it passwords cannot be reset.
    std::function<void(const std::string& email, const std::string& token)> mailResetLink;
    // Hears of the service's own failures, whose details are not for the client.
    std::function<void(const std::string& problem)> logFailure = [](const std::string&) {};
    // New accounts that one sender may make in a quarter of an hour; 0 for no limit.
    int signUpsPerAddress = 0;
    // Anonymous sign-ins, each of which opens a session, that one sender may make in a quarter of an hour; 0 for no
    // limit.
    int anonymousSignInsPerAddress = 0;
  };

  // Throws when the database cannot be opened, and leaves it as it is.
  explicit AccountService(Options options);
  ~AccountService();

  // A success is on the disk by the time it is returned; a failure has changed nothing.
  ServiceReply Handle(const ServiceRequest& request);

  // The account's id when the request is an e-mail sign-in from a device that holds a secret of that account, so
  // that it may go ahead of strangers; otherwise nothing. Cheap enough for any thread: it reads the request and looks
  // the secret up, and waits for no other request. The sign-in itself checks it again, and the password.
  std::string OwnersAccount(const ServiceRequest& request);

 private:
  class Operations;

  const std::unique_ptr<Operations> operations;
};

}  // namespace tez
