#pragma once

#include <string>

// The stored documents as they are now, as indented JSON for a developer to read.
namespace tez::DocumentDumps {

std::string Training();
std::string UserInfo();
std::string Onboarding();

// The account. Whatever would let a reader sign in shows as eight asterisks, or as empty when there is none.
std::string User();
// The same on one line, in the form in which it is stored.
std::string UserJson();

}  // namespace tez::DocumentDumps
