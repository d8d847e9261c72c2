#pragma once

#include <string>

#include "server/HttpServer.h"

namespace tez {

class AccountService;

// POST /v1/<operation>, and the page that a mailed link leads to, where a new password is chosen. Every answer and
// refusal is logged. With a secret, only games that send it are served.
HttpHandlers Routes(AccountService& service, const std::string& appSecret);

std::string ResetMailText(const std::string& publicUrl, const std::string& token);

}  // namespace tez
