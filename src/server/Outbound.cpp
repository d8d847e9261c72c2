/*
 * Makes blocking HTTP and mail calls, each on a libcurl handle of its own. GetWithBearer and
 * MailRelay::Send both start from Begin, which sets the address, the permitted protocols and the
 * time limit, then add their own options and perform the transfer. libcurl keeps only pointers to
 * the header and recipient lists, the body and the mail's stream, so these must live until the
 * transfer has been performed.
 */
#include "server/Outbound.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "service/Crypto.h"

namespace tez {
namespace {

// Under the six seconds for which the game waits.
constexpr long kTimeoutSeconds = 5;

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};
using Transfer = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Lines = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

// Empty when the address does not parse or lacks the part, so a malformed address counts as
// neither loopback nor private.
std::string UrlPart(const std::string& url, CURLUPart which) {
  const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> parsed(curl_url());
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    curl_url_get(parsed.get(), which, &part, 0);
  const std::unique_ptr<char, Releaser<curl_free>> owned(part);
  // The result is copied into the string before the owner frees libcurl's memory.
  return part ? part : "";
}

// Compares the text of the host and resolves nothing: another name for this machine does not
// count.
bool IsLoopback(const std::string& url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

Transfer Begin(const std::string& url, const char* protocols) {
  Transfer transfer(curl_easy_init());
  if (!transfer) throw std::runtime_error("libcurl cannot start");
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Without this, libcurl may time out name look-ups with signals, which is unsafe in a process
  // with several threads.
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  // An empty proxy overrides the proxy variables of the environment, so loopback traffic stays on
  // this machine.
  if (IsLoopback(url)) curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");
  return transfer;
}

// Taking less than is offered ends the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  // A body of exactly kMaxRequestBytes passes; one byte more fails the transfer, and GetWithBearer
  // then drops what had come.
  std::string& body = static_cast<std::string*>(target)->append(bytes, count);
  return body.size() <= kMaxRequestBytes ? count : 0;
}

}  // namespace

bool IsPrivateChannel(const std::string& url, const std::string& plainScheme) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == plainScheme + 's' || (scheme == plainScheme && IsLoopback(url));
}

std::optional<ServiceReply> GetWithBearer(const std::string& url, const std::string& bearer) {
  const Lines headers(curl_slist_append(nullptr, ("Authorization: Bearer " + bearer).c_str()));
  std::string body;
  const Transfer transfer = Begin(url, "http,https");
  curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
  // An HTTP error is still a reply: a 404 arrives here as CURLE_OK and is returned with its
  // status.
  if (curl_easy_perform(transfer.get()) != CURLE_OK) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  return ServiceReply{static_cast<int>(status), std::move(body)};
}

void MailRelay::Send(const std::string& recipient, const std::string& subject, const std::string& text) const {
  std::string mail = fmt::format(
      "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: Tezmind <{}>\r\nTo: <{}>\r\nMessage-ID: <{}{}>\r\nSubject: {}\r\n"
      "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{}",
      fmt::gmtime(std::time(nullptr)), sender, recipient, Crypto::RandomHex(16), sender.substr(sender.rfind('@')),
      subject, text);
  // The stream reads the mail's own buffer, so the string must outlive it unchanged.
  const std::unique_ptr<std::FILE, Releaser<std::fclose>> source(fmemopen(mail.data(), mail.size(), "r"));
  if (!source) throw std::bad_alloc();
  const Lines recipients(curl_slist_append(nullptr, ('<' + recipient + '>').c_str()));

  const Transfer transfer = Begin(url, "smtp,smtps");
  // Away from loopback, the transfer fails rather than go on without TLS.
  curl_easy_setopt(transfer.get(), CURLOPT_USE_SSL, long{IsLoopback(url) ? CURLUSESSL_NONE : CURLUSESSL_ALL});
  if (!user.empty()) {
    curl_easy_setopt(transfer.get(), CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PASSWORD, password.c_str());
  }
  curl_easy_setopt(transfer.get(), CURLOPT_MAIL_FROM, sender.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(transfer.get(), CURLOPT_READDATA, source.get());
  curl_easy_setopt(transfer.get(), CURLOPT_UPLOAD, 1L);
  if (const CURLcode result = curl_easy_perform(transfer.get()); result != CURLE_OK) {
    throw std::runtime_error(fmt::format("the mail relay did not take the mail: {}", curl_easy_strerror(result)));
  }
}

}  // namespace tez
