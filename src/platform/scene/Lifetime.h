#pragma once

#include <memory>

namespace tez {

// Base of everything that can die while others still point at it. Death comes first; the memory may go later.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool IsAlive() const { return token != nullptr; }

 protected:
  ~Lifetime() = default;
  void EndLifetime() { token.reset(); }

 private:
  template <class T>
  friend class Weak;

  std::shared_ptr<void> token = std::make_shared<char>();
};

// A pointer that turns null when its target dies.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& target) : target(&target), token(static_cast<const Lifetime&>(target).token) {}

  T* Get() const { return token.expired() ? nullptr : target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !token.expired(); }

 private:
  T* target = nullptr;
  std::weak_ptr<void> token;
};

}  // namespace tez
