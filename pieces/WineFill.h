#pragma once
// The shape of the wine inside a glass, as it is drawn (the physics of the wine particles is not
// touched): the glass's bowl, placed in the world, cut by a surface line that stays level however
// the glass leans, at the height that gives the bowl the wine it holds.
//
//   auto bowl = WineFill::bowlInWorld(glassCentre, angleDeg, scale);
//   gf::Vec2 surface = WineFill::levelFor(bowl, area, slope);
//   auto wine = WineFill::below(bowl, surface, slope);   // convex polygon to fill
#include <vector>

#include "engine/core/Math.h"

namespace glassfall::WineFill {

// The inside of the bowl in the glass's own units (its sprite: 0.6 x 1.2, centred), convex,
// counter-clockwise; the rim is at y 0.55.
const std::vector<gf::Vec2>& bowl();
// Where the wine of a full glass stands, in the glass's units.
inline constexpr float kFullLine = 0.34f;
// The area of wine in a full upright glass.
float fullArea();

std::vector<gf::Vec2> bowlInWorld(gf::Vec2 centre, float angleDegrees, float scale);
float area(const std::vector<gf::Vec2>& polygon);
// The part of `polygon` under the line through `point` with `slope` (dy/dx).
std::vector<gf::Vec2> below(const std::vector<gf::Vec2>& polygon, gf::Vec2 point, float slope);
// The point, above the polygon's middle, of the line of `slope` that leaves `area` under it
// (clamped to the polygon's bottom and top).
gf::Vec2 levelFor(const std::vector<gf::Vec2>& polygon, float area, float slope);
// Whether a point (the glass's units) is in the bowl, or within `margin` of it.
bool inBowl(gf::Vec2 local, float margin = 0);

}  // namespace glassfall::WineFill
