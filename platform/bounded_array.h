// One-dimensional array with a chosen lower index bound (cell arrays start at -6).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "zeroed_memory.h"

#if defined(FLUVANE_BOUNDS_CHECK)
#include <cstdio>
#include <cstdlib>
#endif

namespace fluvane {

// Storage is std::vector<T>, or ZeroedBuffer<T> (see ZeroedArray below).
template <typename T, typename Storage = std::vector<T>>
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
  void ResizeKeep(int lo, int hi) { ResizeKeepUpTo(lo, hi, hi_); }

  // New bounds keeping only the elements up to index keep_hi (those in both ranges); every
  // other element is T{}. For an array whose upper part holds nothing worth copying.
  void ResizeKeepUpTo(int lo, int hi, int keep_hi) {
    Storage next(Count(lo, hi), T{});
    const int first = std::max(lo, lo_);
    const int last = std::min({hi, hi_, keep_hi});
    if (first <= last)
      std::copy_n(data_.data() + (first - lo_), last - first + 1, next.data() + (first - lo));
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
  Storage data_;
};

// A bounded array whose new elements come zeroed from the system: sizing it writes nothing,
// so a large array of which little is used costs what is used.
template <typename T>
using ZeroedArray = BoundedArray<T, ZeroedBuffer<T>>;

}  // namespace fluvane
