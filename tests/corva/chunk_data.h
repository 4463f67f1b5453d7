// Chunk data for calling the Corva step directly, in the layout the entry points receive:
// cells 1-nbdy .. n+nbdy, edges 1-nbdy .. n+nbdy+1, and the pencil blocks of 25 equal pencils.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace fluvane::testing {

struct ChunkData {
  int n = 0;
  int nbdy = 6;
  std::vector<double> x, rho, p, vx, vy, smoke;   // element k is chunk cell (edge) k + 1 - nbdy

  int Cells() const { return n + 2 * nbdy; }
  // The 25-pencil block of one cell array.
  std::vector<double> Block(const std::vector<double>& v) const {
    std::vector<double> b;
    for (int k = 0; k < 25; ++k) b.insert(b.end(), v.begin(), v.end());
    return b;
  }
};

// n cells of width 1/n from x = 0 with the states given per cell by f(x) (x the centre).
template <typename F>
ChunkData MakeChunk(int n, F f) {
  ChunkData c;
  c.n = n;
  const double dx = 1.0 / n;
  for (int k = 0; k <= c.Cells(); ++k) c.x.push_back((k - c.nbdy) * dx);
  for (int k = 0; k < c.Cells(); ++k) {
    const double xc = (k - c.nbdy + 0.5) * dx;
    double rho, p, u, v, s;
    f(xc, rho, p, u, v, s);
    c.rho.push_back(rho);
    c.p.push_back(p);
    c.vx.push_back(u);
    c.vy.push_back(v);
    c.smoke.push_back(s);
  }
  return c;
}

// Strong jumps of every kind inside one chunk: a blast into dense gas (strong shock and
// contact), a rarefaction, transverse velocity and smoke, and a smooth bump.
inline ChunkData ShockChunk(int n) {
  return MakeChunk(n, [](double x, double& rho, double& p, double& u, double& v, double& s) {
    if (x < 0.3) {
      rho = 0.13; p = 780.0; u = 8.9; v = 1.0; s = 1.0;
    } else if (x < 0.6) {
      rho = 6.6; p = 3.2; u = 2.3; v = -2.0; s = 0.0;
    } else {
      rho = 1.0 + 0.2 * std::sin(20.0 * x); p = 0.1; u = -1.0; v = 0.0; s = 0.5;
    }
  });
}

}  // namespace fluvane::testing
