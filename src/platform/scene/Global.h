#pragma once

#include <cstddef>
#include <memory>

namespace tez {
namespace detail {

std::size_t NewGlobalIndex();
void* FindGlobal(std::size_t index);
void StoreGlobal(std::size_t index, std::shared_ptr<void> object);

}  // namespace detail

// The one T of this run of the application, made on first use and destroyed with the engine, newest first. Use it in
// place of a mutable static, which would leak from one test into the next. Main thread only.
template <class T>
T& Global() {
  static const std::size_t index = detail::NewGlobalIndex();
  if (!detail::FindGlobal(index)) detail::StoreGlobal(index, std::make_shared<T>());
  return *static_cast<T*>(detail::FindGlobal(index));
}

}  // namespace tez
