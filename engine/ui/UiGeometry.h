#pragma once
// Polygon helpers for UI shapes: rounded rectangles, clipping by a half-plane (fills) and fan
// triangulation into renderer vertices, with an optional one-pixel soft edge so flat shapes
// are smooth without multisampling.
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace gf::uigeom {

using Polygon = std::vector<Vec2>;

// Counter-clockwise (y up) outline of `r` with corners rounded by `radius` (clamped to half the
// shorter side); `radius` 0 gives the four corners.
Polygon roundedRect(const Rect& r, float radius, int segmentsPerCorner = 8);
// Keeps the part where dot(p - origin, normal) >= 0. Convex in, convex out.
Polygon clipHalfPlane(const Polygon& poly, Vec2 origin, Vec2 normal);
// Signed area (positive: counter-clockwise in y-up space).
float area(const Polygon& poly);

// Turns a convex polygon (local space) into triangles. `vertexAt` maps a local point to a
// finished vertex (screen position, colour, uv). With `featherPx` > 0 an outer ring, that many
// screen pixels wide and fading to transparent, smooths the edge.
void appendConvex(std::vector<Vertex>& out, const Polygon& poly, const std::function<Vertex(Vec2)>& vertexAt,
                  float featherPx = 0);

}  // namespace gf::uigeom
