#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace tez {

class AccountService;

// POST /v1/<operation>, the limits on every request, and the log. With a secret, only games that send it are served.
void ServeApi(httplib::Server& server, AccountService& service, const std::string& appSecret);

// The page that a mailed link leads to, where a new password is chosen.
void ServeResetPage(httplib::Server& server, AccountService& service);
std::string ResetMailText(const std::string& publicUrl, const std::string& token);

}  // namespace tez
