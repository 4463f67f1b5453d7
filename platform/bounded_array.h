// One-dimensional array with a chosen lower index bound (cell arrays start at -6).
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

#if defined(FLUVANE_BOUNDS_CHECK)
#include <cstdio>
#include <cstdlib>
#endif

namespace fluvane {

template <typename T>
class BoundedArray {
 public:
  BoundedArray() = default;
  BoundedArray(int lo, int hi) { Resize(lo, hi); }

  // New bounds, every element set to T{} (the old contents are discarded).
  void Resize(int lo, int hi) {
    lo_ = lo;
    hi_ = hi;
    data_.assign(Count(lo, hi), T{});
  }

  // New bounds only when they differ from the present ones (then as Resize); with the same
  // bounds nothing changes. For arrays about to be overwritten: a run allocates nothing per step.
  void Reshape(int lo, int hi) {
    if (lo != lo_ || hi != hi_) Resize(lo, hi);
  }

  // New bounds keeping the elements whose index lies in both ranges; new ones are T{}.
  void ResizeKeep(int lo, int hi) {
    std::vector<T> next(Count(lo, hi), T{});
    for (int i = (lo > lo_ ? lo : lo_); i <= (hi < hi_ ? hi : hi_); ++i) next[i - lo] = data_[i - lo_];
    lo_ = lo;
    hi_ = hi;
    data_.swap(next);
  }

  void Clear() { data_.clear(); lo_ = 0; hi_ = -1; }

  T& operator()(int i) { Check(i); return data_[static_cast<std::size_t>(i - lo_)]; }
  const T& operator()(int i) const { Check(i); return data_[static_cast<std::size_t>(i - lo_)]; }

  // Address of element i, for handing a run of elements to a library. i may be one past Hi().
  T* At(int i) { CheckAddr(i); return data_.data() + (i - lo_); }
  const T* At(int i) const { CheckAddr(i); return data_.data() + (i - lo_); }

  int Lo() const { return lo_; }
  int Hi() const { return hi_; }
  bool Empty() const { return data_.empty(); }
  std::size_t Size() const { return data_.size(); }
  bool Has(int i) const { return i >= lo_ && i <= hi_; }
  void Fill(const T& v) { data_.assign(data_.size(), v); }

 private:
  static std::size_t Count(int lo, int hi) { return hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0; }
  void Check([[maybe_unused]] int i) const {
#if defined(FLUVANE_BOUNDS_CHECK)
    if (i < lo_ || i > hi_) {
      std::fprintf(stderr, "BoundedArray: index %d outside %d..%d\n", i, lo_, hi_);
      std::abort();
    }
#else
    assert(i >= lo_ && i <= hi_);
#endif
  }
  void CheckAddr([[maybe_unused]] int i) const {
#if defined(FLUVANE_BOUNDS_CHECK)
    if (i < lo_ || i > hi_ + 1) {
      std::fprintf(stderr, "BoundedArray: address of %d outside %d..%d\n", i, lo_, hi_);
      std::abort();
    }
#endif
  }

  int lo_ = 0;
  int hi_ = -1;
  std::vector<T> data_;
};

}  // namespace fluvane
