#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "data/account/TezResponseData.h"
#include "platform/scene/Lifetime.h"

namespace tez {

// An alert with one button, which does nothing.
void ShowAlert(std::string_view messageTerm, std::string_view titleTerm = {});
// The same, with no title; `dismissed` runs as the player closes it, while `owner` lives.
void ShowAlert(const Lifetime& owner, std::string_view messageTerm, std::function<void()> dismissed);

// The errors of a request that have a message of their own.
using ErrorTerms = std::map<TezErrorType, std::string_view>;
void ShowError(const TezErrorData& error, const ErrorTerms& terms = {});

}  // namespace tez
