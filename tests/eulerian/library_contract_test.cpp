// What the callers of LENTIS32 and BREVIS rely on, checked through the exported entry points:
// results go to cells 1..VecLen and nowhere else (Brevis has no smoke output at all), no input
// changes, and Lentis32's unshortened last chunk, whose cells past the grid hold zeros, keeps
// every result finite and leaves those cells out of the Courant number.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "brevis/brevis.h"
#include "lentis32/lentis32.h"

namespace {

constexpr int kNbdy = 6;
constexpr float kSentinel = -12345.0f;

// Whole-grid single-precision arrays laid out as the caller lays them out: element e + 6 holds
// cell (or edge) e, for e = -6 .. 5007; cells 1..n are real, their six ghost cells on each
// side continue the end cells, everything further right is 0.
struct SingleGrid {
  int n;
  std::vector<float> x, rho, p, vx, vy, smoke;
  explicit SingleGrid(int cells) : n(cells) {
    for (auto* a : {&x, &rho, &p, &vx, &vy, &smoke}) a->assign(5014, 0.0f);
    for (int e = 1 - kNbdy; e <= n + kNbdy + 1; ++e) x[e + 6] = static_cast<float>(e - 1) / n;
    for (int i = 1 - kNbdy; i <= n + kNbdy; ++i) {
      const int c = i < 1 ? 1 : i > n ? n : i;
      const bool left = c <= n / 3;
      rho[i + 6] = left ? 1.0f : 0.125f;
      p[i + 6] = left ? 1.0f : 0.1f;
      vx[i + 6] = left ? 0.75f : 0.0f;
      vy[i + 6] = left ? 1.0f : -2.0f;
      smoke[i + 6] = left ? 1.0f : 0.0f;
    }
  }
  // Address of chunk cell 1 - NBDY for the chunk that starts after `offset` cells.
  static int Base(int offset) { return offset + 1 - kNbdy + 6; }
};

// The chunk result arrays, 1 - NBDY .. VecLen + NBDY + 1, filled with a sentinel.
struct ChunkResults {
  std::vector<float> rho, p, vx, vy, smoke, zero;
  explicit ChunkResults(int veclen) {
    for (auto* a : {&rho, &p, &vx, &vy, &smoke}) a->assign(veclen + 2 * kNbdy + 1, kSentinel);
    zero.assign(5014, kSentinel);
  }
};

struct Scalars {
  float dt, courant, gamma = 1.4f, rho_floor = 1e-8f, aux_floor = 1e-8f, p_floor = 1e-8f,
               vx_zero = 1e-8f;
};

void CallLentis(SingleGrid& g, int offset, int veclen, ChunkResults& r, Scalars& s,
                std::array<int32_t, 8>& counts) {
  const int b = SingleGrid::Base(offset);
  const int32_t len = veclen, nbdy = kNbdy;
  LENTIS32(&g.x[b], &g.rho[b], &g.p[b], &g.vx[b], &g.vy[b], &g.vy[b], &g.smoke[b],
           r.rho.data(), r.p.data(), r.vx.data(), r.vy.data(), &r.zero[b], r.smoke.data(),
           &s.dt, &s.courant, &s.gamma, &s.rho_floor, &s.aux_floor, &s.p_floor, &s.vx_zero,
           &len, &nbdy, counts.data());
}

void CallBrevis(SingleGrid& g, int offset, int veclen, ChunkResults& r, Scalars& s,
                std::array<int32_t, 8>& counts) {
  const int b = SingleGrid::Base(offset);
  const int32_t len = veclen, nbdy = kNbdy;
  std::vector<float> pencil(veclen + 2 * kNbdy, 0.0f);
  const float* R = &g.rho[b];
  const float* P = &g.p[b];
  const float* U = &g.vx[b];
  const float* V = &g.vy[b];
  const float* Z = pencil.data();
  BREVIS(&g.x[b], R, R, R, R, R, P, P, P, P, P, U, U, U, U, U, V, V, V, V, V, V, V, Z, Z, Z, Z,
         Z, Z, Z, r.rho.data(), r.p.data(), r.vx.data(), r.vy.data(), &r.zero[b], &s.dt,
         &s.courant, &s.gamma, &s.rho_floor, &s.aux_floor, &s.p_floor, &s.vx_zero, &len, &nbdy,
         counts.data());
}

// Largest (|u| + c) dt / dx over the real cells first..last (1-based grid cells), in double.
double CourantOf(const SingleGrid& g, int first, int last, double dt) {
  double worst = 0.0;
  for (int i = first; i <= last; ++i) {
    const double c = std::sqrt(1.4 * g.p[i + 6] / g.rho[i + 6]);
    const double dx = static_cast<double>(g.x[i + 7]) - g.x[i + 6];
    worst = std::max(worst, (std::fabs(g.vx[i + 6]) + c) * dt / dx);
  }
  return worst;
}

struct LibCase {
  const char* name;
  void (*call)(SingleGrid&, int, int, ChunkResults&, Scalars&, std::array<int32_t, 8>&);
  bool smoke;
};

class EntryPoint : public ::testing::TestWithParam<LibCase> {};

TEST_P(EntryPoint, WritesCellsOneToVecLenOnlyAndChangesNoInput) {
  const LibCase& lib = GetParam();
  SingleGrid g(400);
  const SingleGrid before = g;
  ChunkResults r(200);
  Scalars s{4e-4f, 0.0f};
  std::array<int32_t, 8> counts{};
  lib.call(g, 100, 200, r, s, counts);  // the middle of the grid, across the jump
  for (auto [in, was] : {std::pair{&g.x, &before.x}, {&g.rho, &before.rho}, {&g.p, &before.p},
                         {&g.vx, &before.vx}, {&g.vy, &before.vy}, {&g.smoke, &before.smoke}}) {
    EXPECT_EQ(*in, *was) << lib.name << " changed an input";
  }
  std::vector<const std::vector<float>*> written = {&r.rho, &r.p, &r.vx, &r.vy};
  if (lib.smoke) written.push_back(&r.smoke);
  for (const auto* out : written) {
    for (int e = 0; e < static_cast<int>(out->size()); ++e) {
      const int cell = e + 1 - kNbdy;
      if (cell >= 1 && cell <= 200) {
        EXPECT_NE((*out)[e], kSentinel) << lib.name << " left cell " << cell;
        EXPECT_TRUE(std::isfinite((*out)[e])) << lib.name << " cell " << cell;
      } else {
        EXPECT_EQ((*out)[e], kSentinel) << lib.name << " wrote chunk element " << cell;
      }
    }
  }
  if (!lib.smoke) {  // Brevis is not even handed a smoke array: it has no smoke output
    for (float v : r.smoke) ASSERT_EQ(v, kSentinel);
  }
  for (float v : r.zero) ASSERT_EQ(v, kSentinel) << lib.name << " wrote ZeroNew";
  // The counters were added to, and the Courant number is that of the chunk's cells.
  EXPECT_GT(counts[0], 200 * 100);
  EXPECT_EQ(counts[0], counts[1] + counts[2] + counts[3] + counts[4] + counts[5] + counts[6] +
                           counts[7]);
  EXPECT_NEAR(s.courant, CourantOf(g, 101, 300, 4e-4), 1e-5);
}

// Input the kernels cannot use (no cells, too few ghost cells for the stencil, a gas with
// gamma not above 1) writes no result and leaves the Courant number as received.
TEST_P(EntryPoint, UnusableInputWritesNothing) {
  const LibCase& lib = GetParam();
  struct Bad {
    const char* what;
    int veclen, nbdy;
    float gamma;
  };
  for (const Bad& bad : {Bad{"no cells", 0, kNbdy, 1.4f}, Bad{"negative cells", -5, kNbdy, 1.4f},
                         Bad{"three ghost cells", 100, 3, 1.4f},
                         Bad{"gamma 1", 100, kNbdy, 1.0f}, Bad{"gamma 0.5", 100, kNbdy, 0.5f}}) {
    SingleGrid g(400);
    ChunkResults r(200);
    Scalars s{4e-4f, 0.25f};
    s.gamma = bad.gamma;
    std::array<int32_t, 8> counts{};
    const int b = SingleGrid::Base(0);
    const int32_t len = bad.veclen, nbdy = bad.nbdy;
    if (lib.smoke) {
      LENTIS32(&g.x[b], &g.rho[b], &g.p[b], &g.vx[b], &g.vy[b], &g.vy[b], &g.smoke[b],
               r.rho.data(), r.p.data(), r.vx.data(), r.vy.data(), &r.zero[b], r.smoke.data(),
               &s.dt, &s.courant, &s.gamma, &s.rho_floor, &s.aux_floor, &s.p_floor,
               &s.vx_zero, &len, &nbdy, counts.data());
    } else {
      const float *R = &g.rho[b], *P = &g.p[b], *U = &g.vx[b], *V = &g.vy[b];
      const float* Z = r.zero.data();
      BREVIS(&g.x[b], R, R, R, R, R, P, P, P, P, P, U, U, U, U, U, V, V, V, V, V, V, V, Z, Z,
             Z, Z, Z, Z, Z, r.rho.data(), r.p.data(), r.vx.data(), r.vy.data(), &r.zero[b],
             &s.dt, &s.courant, &s.gamma, &s.rho_floor, &s.aux_floor, &s.p_floor, &s.vx_zero,
             &len, &nbdy, counts.data());
    }
    EXPECT_EQ(s.courant, 0.25f) << lib.name << ": " << bad.what;
    for (const auto* out : {&r.rho, &r.p, &r.vx, &r.vy, &r.smoke}) {
      for (float v : *out) ASSERT_EQ(v, kSentinel) << lib.name << ": " << bad.what;
    }
  }
}

// What lies past the grid in Lentis32's last chunk: zeros as the caller leaves them, and two
// fills that isolate the density and the pressure test (widths continue, so only the zero
// density or pressure marks the cells; counted, each would raise the Courant number).
struct PastGrid {
  const char* name;
  bool edges_continue;
  float rho, p, vx;
};

void FillPastGrid(SingleGrid& g, const PastGrid& fill) {
  for (int i = g.n + kNbdy + 1; i <= 5007; ++i) {
    g.rho[i + 6] = fill.rho;
    g.p[i + 6] = fill.p;
    g.vx[i + 6] = fill.vx;
    if (fill.edges_continue && i < 5007) g.x[i + 7] = static_cast<float>(i) / g.n;
  }
}

// N = 401: Lentis32 runs three chunks of 134 cells, and the last one (cells 269 to 402) reaches
// one cell past the grid. Smaller grids leave more of the last chunk past the grid.
TEST(Lentis32LastChunk, CellsPastTheGridStayFiniteAndOutOfTheCourantNumber) {
  const PastGrid fills[] = {{"zeros", false, 0.0f, 0.0f, 0.0f},
                            {"no density", true, 0.0f, 1.0f, 0.0f},
                            {"no pressure", true, 1.0f, 0.0f, 50.0f}};
  for (const PastGrid& fill : fills) {
    for (int n : {401, 400 + 14, 268 + 60, 268 + 1}) {
      SingleGrid g(n);
      FillPastGrid(g, fill);
      const float dt = 1e-3f;
      for (float received : {0.0f, 0.9f}) {
        ChunkResults r(134);
        Scalars s{dt, received};
        std::array<int32_t, 8> counts{};
        CallLentis(g, 268, 134, r, s, counts);
        for (const auto* out : {&r.rho, &r.p, &r.vx, &r.vy, &r.smoke}) {
          for (int cell = 1; cell <= 134; ++cell) {
            ASSERT_TRUE(std::isfinite((*out)[cell + kNbdy - 1]))
                << fill.name << " n " << n << " cell " << cell;
          }
        }
        for (int cell = 1; cell <= std::min(134, n - 268); ++cell) {
          EXPECT_GE(r.rho[cell + kNbdy - 1], 1e-8f);
          EXPECT_GE(r.p[cell + kNbdy - 1], 1e-8f);
        }
        // The real cells and the continued ghost cells up to n + 6 count; the rest do not.
        const double expected =
            std::max<double>(received, CourantOf(g, 269, std::min(402, n + kNbdy), dt));
        EXPECT_NEAR(s.courant, expected, 1e-6 * expected) << fill.name << " n " << n;
        EXPECT_GT(counts[0], 0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Eulerian, EntryPoint,
                         ::testing::Values(LibCase{"Lentis32", CallLentis, true},
                                           LibCase{"Brevis", CallBrevis, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
