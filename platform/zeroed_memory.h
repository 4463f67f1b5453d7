// Memory that the system hands over already zeroed, for large arrays of numbers of which only
// a small part is ever written: a fresh block costs nothing per element, its pages are mapped
// when first touched.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace fluvane {

// A block of `bytes` bytes, every one zero (null for 0 bytes). Large blocks are fresh mappings
// of the system's zero pages, small ones come from calloc. Throws std::bad_alloc when the
// system has no room.
void* AllocateZeroedBytes(std::size_t bytes);
// Gives back a block of AllocateZeroedBytes; `bytes` is the size it was asked with.
void ReleaseZeroedBytes(void* block, std::size_t bytes) noexcept;

// An owning run of numbers with the part of std::vector's interface that BoundedArray uses,
// whose new elements come zeroed from the system instead of being written one by one. Only
// for numbers, whose value 0 is all bits zero.
template <typename T>
class ZeroedBuffer {
  static_assert(std::is_arithmetic_v<T>, "zero bytes must read as the value 0");

 public:
  ZeroedBuffer() = default;
  ZeroedBuffer(std::size_t n, const T& v) { assign(n, v); }
  ZeroedBuffer(const ZeroedBuffer& o) : ZeroedBuffer() {
    Take(o.size_);
    std::copy_n(o.data_, o.size_, data_);
  }
  ZeroedBuffer(ZeroedBuffer&& o) noexcept { swap(o); }
  ZeroedBuffer& operator=(ZeroedBuffer o) noexcept {
    swap(o);
    return *this;
  }
  ~ZeroedBuffer() { ReleaseZeroedBytes(data_, size_ * sizeof(T)); }

  // n elements of value v. A zero v takes a fresh block, which writes nothing; the old
  // contents are discarded either way.
  void assign(std::size_t n, const T& v) {
    if (!IsZero(v) && n == size_) {
      std::fill_n(data_, n, v);
      return;
    }
    ZeroedBuffer fresh;
    fresh.Take(n);
    if (!IsZero(v)) std::fill_n(fresh.data_, n, v);
    swap(fresh);
  }
  void clear() noexcept { ZeroedBuffer().swap(*this); }
  void swap(ZeroedBuffer& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
  }

  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  // Zero in every bit: -0.0 is not, and is written like any other value.
  static bool IsZero(const T& v) {
    const T zero{};
    return std::memcmp(&v, &zero, sizeof(T)) == 0;
  }
  // Empty buffer only: n zeroed elements.
  void Take(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    data_ = static_cast<T*>(AllocateZeroedBytes(n * sizeof(T)));
    size_ = n;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace fluvane
