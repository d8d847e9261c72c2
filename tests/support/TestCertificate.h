#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

// A self-signed certificate and its key, made by openssl in `directory` for a server that a test or the benchmark
// runs. `newKey` is openssl's kind of key, `extra` more of its options. Throws when openssl cannot make them.
struct TestCertificate {
  explicit TestCertificate(const std::filesystem::path& directory,
                           std::string_view newKey = "ec -pkeyopt ec_paramgen_curve:prime256v1",
                           std::string_view extra = "")
      : certificate(directory / "certificate.pem"), key(directory / "key.pem") {
    const std::string command = fmt::format(
        "openssl req -x509 -newkey {} -nodes -subj /CN=test {} -out {} -keyout {} "
        "2>/dev/null",
        newKey, extra, certificate, key);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
  }

  // The server's options that serve it.
  std::vector<std::string> Options() const { return {"--certificate", certificate, "--key", key}; }

  std::string certificate;
  std::string key;
};

}  // namespace tez
