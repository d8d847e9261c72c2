#pragma once

#include <string_view>

namespace tez {

// Whether the text is a well-formed address, its domain taken in ASCII form.
bool IsEmailValid(std::string_view text);

}  // namespace tez
