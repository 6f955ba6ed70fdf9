#pragma once
// Turns a cloud of liquid particles into one continuous shape: each particle adds a smooth bump
// to a field sampled on a coarse grid, and marching squares cut the field at a level, giving
// triangles (world units) for the region above it. Nearby particles merge into one surface; a
// lone particle shows as a disc of `radius`.
#include <vector>

#include "engine/core/Math.h"

namespace gf {

struct LiquidShape {
  float radius = 0.09f;    // what a lone particle shows, world units
  float reach = 1.8f;      // bump radius as a multiple of `radius`: larger merges from farther
  float cellSize = 0.04f;  // grid step, world units
};

class LiquidSurface {
 public:
  // Samples the field of `particles`. Call once per frame, then extract any number of levels.
  // Only `area` is sampled when given (the camera's view): a particle flung far away then costs
  // nothing instead of stretching the grid.
  void build(const std::vector<Vec2>& particles, const LiquidShape& shape, const Rect* area = nullptr);
  // Triangles (consecutive triples) of the region a lone particle shows `grow` units wider than
  // its radius (0: the surface itself; the outline uses a positive grow).
  void triangles(float grow, std::vector<Vec2>& out) const;
  // Field value at a world point (for tests and hit checks); 1 is the centre of a lone particle.
  float fieldAt(Vec2 world) const;
  // Whether `world` is inside the surface grown by `grow`.
  bool inside(Vec2 world, float grow = 0) const { return fieldAt(world) >= level(grow); }
  float level(float grow) const;

  int columns() const { return nx_; }
  int rows() const { return ny_; }

 private:
  LiquidShape shape_;
  float reachWorld_ = 0;
  Vec2 origin_;
  int nx_ = 0, ny_ = 0;  // grid vertices
  std::vector<float> field_;
};

}  // namespace gf
