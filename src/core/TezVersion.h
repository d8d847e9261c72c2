#pragma once

namespace tez::TezVersion {

inline constexpr char version[] = "3.6.0 b233";

}  // namespace tez::TezVersion
