// Scope guards: what a block sets up for its own length is undone when the block is left by
// any road, the end of the block, an early return or an exception.
#pragma once

#include <utility>

namespace fluvane {

// Runs an action when the scope is left, unless Now() has run it already. An action run on
// the way out of an exception may not throw in turn: what it throws then is dropped.
template <typename F>
class ScopeExit {
 public:
  explicit ScopeExit(F action) : action_(std::move(action)) {}
  ~ScopeExit() {
    if (!armed_) return;
    try {
      action_();
    } catch (...) {
    }
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  // Runs the action at once (its exceptions go to the caller), and not again at the end.
  void Now() {
    if (!armed_) return;
    armed_ = false;
    action_();
  }

 private:
  F action_;
  bool armed_ = true;
};

// Gives a variable a value for the length of a scope, and its old value back at the end.
template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : variable_(variable), old_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(old_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T old_;
};

}  // namespace fluvane
