// Zeroed memory: every element of a fresh or re-assigned block reads 0, other values fill it,
// a large fresh block is not resident until touched, and the bounded arrays over it keep
// exactly the elements asked for when they are re-sized.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "bounded_array.h"
#include "support/resident_memory.h"
#include "zeroed_memory.h"

namespace fluvane {
namespace {

template <typename T>
bool AllBitsZero(const ZeroedBuffer<T>& b) {
  const T zero{};
  for (std::size_t i = 0; i < b.size(); ++i)
    if (std::memcmp(&b[i], &zero, sizeof(T)) != 0) return false;
  return true;
}

template <typename T>
bool AllEqual(const ZeroedBuffer<T>& b, T v) {
  for (std::size_t i = 0; i < b.size(); ++i)
    if (b[i] != v) return false;
  return true;
}

class ZeroedBufferTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ZeroedBufferTest, FreshAndReassignedBlocksReadZeroOtherValuesFill) {
  const std::size_t n = GetParam();
  ZeroedBuffer<float> b(n, 0.0f);
  ASSERT_EQ(b.size(), n);
  EXPECT_EQ(b.empty(), n == 0);
  EXPECT_TRUE(AllBitsZero(b));

  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<float>(i + 1);
  b.assign(n, 0.0f);  // same size: the old values must not survive
  ASSERT_EQ(b.size(), n);
  EXPECT_TRUE(AllBitsZero(b));

  b.assign(n, 2.5f);
  EXPECT_TRUE(AllEqual(b, 2.5f));
  b.assign(n, -0.0f);  // equal to 0 but not zero bits: written, sign kept
  for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(std::signbit(b[i])) << i;
  b.assign(n + 7, 1.5f);
  ASSERT_EQ(b.size(), n + 7);
  EXPECT_TRUE(AllEqual(b, 1.5f));

  if (n > 0) b[n / 2] = 9.0f;
  ZeroedBuffer<float> copy(b);
  ASSERT_EQ(copy.size(), b.size());
  EXPECT_NE(copy.data(), b.data());
  EXPECT_EQ(std::memcmp(copy.data(), b.data(), b.size() * sizeof(float)), 0);
  ZeroedBuffer<float> moved(std::move(copy));
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(std::memcmp(moved.data(), b.data(), b.size() * sizeof(float)), 0);
  copy = moved;
  EXPECT_EQ(std::memcmp(copy.data(), b.data(), b.size() * sizeof(float)), 0);

  moved.clear();
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(moved.data(), nullptr);
}

// Empty, small, each side of the size from which blocks are mappings (1 MiB), and large.
INSTANTIATE_TEST_SUITE_P(Sizes, ZeroedBufferTest,
                         ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{1000},
                                           (std::size_t{1} << 18) - 1, std::size_t{1} << 18,
                                           std::size_t{3000001}));

TEST(ZeroedBuffer, ALargeFreshBlockHasNoPagesUntilTouched) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  constexpr std::size_t n = 64 * kMiB / sizeof(double);
  // Room for the system's own bookkeeping and for huge pages around what is touched.
  constexpr std::size_t kSlack = 4 * kMiB;
  ZeroedBuffer<double> b(n, 0.0);
  const std::optional<std::size_t> fresh = testing::ResidentBytes(b.data(), n * sizeof(double));
  if (!fresh) GTEST_SKIP() << "the system does not say which pages are resident";
  EXPECT_LE(*fresh, kSlack);
  b[n / 3] = 4.0;
  EXPECT_LE(*testing::ResidentBytes(b.data(), n * sizeof(double)), kSlack + 4096);
  b.assign(n, 0.0);  // a zero assignment starts afresh
  EXPECT_LE(*testing::ResidentBytes(b.data(), n * sizeof(double)), kSlack);
  EXPECT_EQ(b[n / 3], 0.0);
}

// The bounded array over either storage re-sizes the same way.
template <typename A>
class ResizeTest : public ::testing::Test {};
using Storages = ::testing::Types<BoundedArray<float>, ZeroedArray<float>>;
TYPED_TEST_SUITE(ResizeTest, Storages);

TYPED_TEST(ResizeTest, KeepsOnlyTheElementsAskedForAndZeroesTheRest) {
  TypeParam a(-6, 20);
  for (int i = -6; i <= 20; ++i) a(i) = static_cast<float>(i + 100);

  a.ResizeKeepUpTo(-3, 40, 4);
  ASSERT_EQ(a.Lo(), -3);
  ASSERT_EQ(a.Hi(), 40);
  for (int i = -3; i <= 40; ++i) EXPECT_EQ(a(i), i <= 4 ? static_cast<float>(i + 100) : 0.0f) << i;

  // A shrink, new values in what is left, then a grow: nothing cut off comes back.
  for (int i = -3; i <= 40; ++i) a(i) = 7.0f;
  a.ResizeKeep(0, 10);
  a(10) = 8.0f;
  a.ResizeKeep(-6, 30);
  for (int i = -6; i <= 30; ++i) {
    const float expected = i < 0 || i > 10 ? 0.0f : (i == 10 ? 8.0f : 7.0f);
    EXPECT_EQ(a(i), expected) << i;
  }

  a.ResizeKeepUpTo(0, 12, -1);  // nothing kept
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(a(i), 0.0f) << i;
  a.Fill(3.0f);
  a.Resize(0, 12);
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(a(i), 0.0f) << i;
  a.Resize(5, 4);
  EXPECT_TRUE(a.Empty());
}

}  // namespace
}  // namespace fluvane
