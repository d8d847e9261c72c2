#pragma once

#include <filesystem>

#include "service/Protocol.h"

namespace tez {

// The reply to "config/read". The news is news.json of that directory, read anew each time, or else the packaged one.
ServiceReply ReadRemoteValues(const std::filesystem::path& directory);

}  // namespace tez
