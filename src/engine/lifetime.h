// Lets a timer, a tween or a touch find out that the thing it was meant for has gone.
#pragma once

#include <memory>

namespace dravel {

// Hold one as a member, and hand it to whatever may call you later.
class Lifetime {
public:
  using Watch = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Watch watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

private:
  mutable std::shared_ptr<const void> token_; // made on demand: most nodes are never watched
};

// A pointer that reads null once its target, which must have a `lifetime()`, is destroyed.
template <class T>
class Weak {
public:
  explicit Weak(T& target) : target_(&target), watch_(target.lifetime().watch()) {}

  T* get() const { return watch_.expired() ? nullptr : target_; }

private:
  T* target_;
  Lifetime::Watch watch_;
};

} // namespace dravel
