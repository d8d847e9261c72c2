/*
 * Prepares the credentials used at login: an e-mail login is folded to lower case and checked, and
 * a Facebook access token is copied field by field into its storable form.
 */
#include "data/account/Credentials.h"

#include "core/Email.h"
#include "platform/device/TextServices.h"
#include "platform/online/Facebook.h"

namespace tez {

EmailCredential::EmailCredential(const std::string& typedEmail, std::string password)
    : email(TextServices::ToLower(typedEmail)), password(std::move(password)) {}

EmailCredentialErrorCode EmailCredential::ErrorCode() const {
  using enum EmailCredentialErrorCode;
  // The order decides what is reported: with both fields blank the answer is EmptyEmail.
  if (email.empty()) return EmptyEmail;
  if (password.empty()) return EmptyPassword;
  return IsEmailValid(email) ? None : InvalidEmail;
}

FacebookToken FacebookToken::CreateFaceBookToken(const AccessToken& token) {
  return {token.tokenString, token.userId,      token.expirationTime,
          token.lastRefresh, token.permissions, token.graphDomain};
}

}  // namespace tez
