#include "generator/Supports.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "generator/PieceKit.h"

namespace glassfall::gen {

using nlohmann::json;

namespace {

// The inner faces of the side walls, at the screen's edges.
constexpr float kWall = 2.81f;
// How far a plank's end may be from the wall to be carried out to it.
constexpr float kWallReach = 0.9f;
constexpr float kGroundTop = -4.1f;
// Wires go up out of the screen, from here.
constexpr float kWireTop = 5.3f;
constexpr float kShortPost = 2.0f;

struct Plank {
  float x = 0, y = 0, width = 1, degrees = 0;
  float ex(float side) const { return x + side * width / 2 * std::cos(radians()); }
  float ey(float side) const { return y + side * width / 2 * std::sin(radians()); }
  float radians() const { return degrees * std::numbers::pi_v<float> / 180; }
  // Lowest point of the plank's underside, and the highest of its top.
  float bottom() const {
    return std::min(ey(-1), ey(1)) - kPlatformThickness / 2 / std::max(0.2f, std::cos(radians()));
  }
};

Plank plankOf(const DraftPiece& p) {
  const json& o = p.objects.at(0);
  Plank k;
  k.x = o["position"][0].get<float>();
  k.y = o["position"][1].get<float>();
  if (o.contains("rotation")) k.degrees = o["rotation"].get<float>();
  if (o.contains("scale")) k.width = o["scale"][0].get<float>();
  return k;
}

std::string nameOf(const DraftPiece& p) { return p.objects.empty() ? std::string() : p.objects[0].value("name", ""); }

// Pieces a plank or post may rest on: fixed ones (not glasses, free crates or knives, or what moves).
bool isFixed(const DraftPiece& p) {
  static const std::set<std::string> fixed = {"Ramp", "Ledge", "Shelf", "Post"};
  return fixed.count(p.kind) > 0;
}

float distanceToBox(const Box& b, float x, float y) {
  float dx = std::max({b.x0 - x, 0.0f, x - b.x1});
  float dy = std::max({b.y0 - y, 0.0f, y - b.y1});
  return std::hypot(dx, dy);
}

bool clearOfPaths(const Box& box, const std::vector<BallTrace>& paths, float margin) {
  for (const BallTrace& b : paths)
    for (const BallSample& s : b.path)
      if (distanceToBox(box, s.x, s.y) < margin) return false;
  return true;
}

// Clear of every piece but those named in `except` (by index).
bool clearOfPieces(const LevelDraft& d, const Box& box, float margin, std::initializer_list<size_t> except) {
  for (size_t i = 0; i < d.pieces.size(); ++i) {
    if (std::find(except.begin(), except.end(), i) != except.end()) continue;
    if (d.pieces[i].overlaps(box, margin)) return false;
  }
  return true;
}

// The top of the fixed piece right below (x, y), or the ground's; its index, or npos for the ground.
std::pair<float, size_t> floorBelow(const LevelDraft& d, float x, float y, size_t self) {
  float top = kGroundTop;
  size_t on = std::string::npos;
  for (size_t i = 0; i < d.pieces.size(); ++i) {
    if (i == self || !isFixed(d.pieces[i])) continue;
    const DraftPiece& p = d.pieces[i];
    // A turned plank by the short lengths along it: the one under the post.
    std::vector<Box> cover = p.parts.empty() ? std::vector<Box>{p.bounds} : p.parts;
    for (const Box& b : cover) {
      if (b.x0 > x - 0.1f || b.x1 < x + 0.1f || b.y1 > y) continue;
      if (b.y1 > top) {
        top = b.y1 - (p.parts.empty() ? 0.0f : 0.04f);  // into the turned plank's top a little
        on = i;
      }
    }
  }
  return {top, on};
}

bool reachesWall(const Plank& k) { return std::max(std::abs(k.ex(-1)), std::abs(k.ex(1))) > kWall - 0.05f; }

// A bracket under the end of a plank that reaches the wall.
void addBracket(LevelDraft& d, size_t i) {
  const Plank k = plankOf(d.pieces[i]);
  const float end = std::abs(k.ex(1)) > std::abs(k.ex(-1)) ? 1.0f : -1.0f;
  const float wallSide = k.ex(end) > 0 ? 1.0f : -1.0f;
  const float bx = wallSide * (kWall - 0.15f), by = k.ey(end) - kPlatformThickness / 2 - 0.15f;
  DraftPiece bracket = PieceKit::object(d, "Bracket", "", bx, by, {bx - 0.15f, by - 0.15f, bx + 0.15f, by + 0.15f});
  bracket.objects[0].erase("prefab");
  bracket.objects[0]["sprite"] = {{"name", "Pieces/bracket"}, {"flipX", wallSide < 0}, {"sortingOrder", 1}};
  bracket.holds = nameOf(d.pieces[i]);
  d.pieces.push_back(std::move(bracket));
}

// Carries the plank's near end out to the wall, and a bracket under it.
bool fixToWall(LevelDraft& d, size_t i, const std::vector<BallTrace>& paths, float radius) {
  const Plank k = plankOf(d.pieces[i]);
  if (std::abs(k.degrees) > 30) return false;
  const float near = std::abs(k.ex(1)) > std::abs(k.ex(-1)) ? 1.0f : -1.0f;  // the end nearer a wall
  const float wallSide = k.ex(near) > 0 ? 1.0f : -1.0f;
  if (kWall - std::abs(k.ex(near)) > kWallReach) return false;
  const float fx = k.ex(-near), fy = k.ey(-near);
  const float c = std::cos(k.radians());
  const float length = std::abs((wallSide * (kWall + 0.05f) - fx) / c);
  const float dirX = near * c, dirY = near * std::sin(k.radians());
  const float cx = fx + dirX * length / 2, cy = fy + dirY * length / 2;
  DraftPiece longer = PieceKit::platform(d, d.pieces[i].kind, cx, cy, length, k.degrees);
  longer.objects[0] = d.pieces[i].objects[0];  // its name and anything else it had
  longer.objects[0]["position"] = {std::round(cx * 1000) / 1000, std::round(cy * 1000) / 1000};
  longer.objects[0]["scale"] = {std::round(length * 1000) / 1000, 1};
  longer.support = d.pieces[i].support;
  // Only the added length needs to be clear.
  const float wy = fy + dirY * length;
  Box added{std::min(k.ex(near), wallSide * kWall), std::min(k.ey(near), wy) - 0.12f,
            std::max(k.ex(near), wallSide * kWall), std::max(k.ey(near), wy) + 0.12f};
  if (!clearOfPieces(d, added, 0.05f, {i}) || !clearOfPaths(added, paths, radius + 0.05f)) return false;
  d.pieces[i] = std::move(longer);
  addBracket(d, i);
  return true;
}

// A post under the plank, down to the ground or to the fixed piece below.
bool standOnPost(LevelDraft& d, size_t i, const std::vector<BallTrace>& paths, float radius, float longest) {
  const Plank k = plankOf(d.pieces[i]);
  for (float along : {0.0f, -0.2f, 0.2f, -0.4f, 0.4f}) {
    const float px = k.x + along * k.width * std::cos(k.radians());
    const float top = k.y + along * k.width * std::sin(k.radians()) - kPlatformThickness / 2 / std::cos(k.radians()) +
                      0.02f;
    auto [floor, on] = floorBelow(d, px, top - 0.05f, i);
    const float length = top - floor;
    if (length < 0.15f || length > longest) continue;
    Box post{px - kPlatformThickness / 2, floor, px + kPlatformThickness / 2, top};
    Box inner{post.x0, post.y0 + 0.03f, post.x1, post.y1 - 0.03f};
    if (!clearOfPieces(d, inner, 0.04f, {i, on}) || !clearOfPaths(post, paths, radius + 0.08f)) continue;
    DraftPiece p = PieceKit::platform(d, "Post", px, (top + floor) / 2, length, 90);
    p.holds = nameOf(d.pieces[i]);
    d.pieces.push_back(std::move(p));
    return true;
  }
  return false;
}

// A strut from under the plank down to the nearer side wall, as a brace.
bool braceToWall(LevelDraft& d, size_t i, const std::vector<BallTrace>& paths, float radius) {
  const Plank k = plankOf(d.pieces[i]);
  const float wallSide = k.x > 0 ? 1.0f : -1.0f;
  for (float along : {0.4f, 0.25f, 0.1f}) {
    const float t = wallSide * along * k.width;  // from the centre towards the wall
    const float px = k.x + t * std::cos(k.radians());
    const float py = k.y + t * std::sin(k.radians()) - kPlatformThickness / 2;
    const float run = kWall - wallSide * px;
    if (run < 0.25f || run > 1.6f) continue;
    for (float degrees : {45.0f, 35.0f, 55.0f}) {
      const float drop = run * std::tan(degrees * std::numbers::pi_v<float> / 180);
      const float wx = wallSide * kWall, wy = py - drop;
      if (wy < kGroundTop + 0.2f) continue;
      const float length = std::hypot(run, drop), cx = (px + wx) / 2, cy = (py + wy) / 2;
      DraftPiece strut = PieceKit::platform(d, "Post", cx, cy, length + 0.1f, wallSide > 0 ? -degrees : degrees);
      bool clear = true;
      for (const Box& part : strut.parts) {
        const Box inner{part.x0 + 0.02f, part.y0 + 0.02f, part.x1 - 0.02f, part.y1 - 0.02f};
        clear = clear && clearOfPaths(part, paths, radius + 0.08f) &&
                (part.y1 > py - 0.15f || clearOfPieces(d, inner, 0.03f, {i}));
      }
      if (!clear) continue;
      strut.holds = nameOf(d.pieces[i]);
      d.pieces.push_back(std::move(strut));
      return true;
    }
  }
  return false;
}

// Two wires from near the plank's ends up out of the screen.
bool hangOnWires(LevelDraft& d, size_t i, const std::vector<BallTrace>& paths, float radius) {
  const Plank k = plankOf(d.pieces[i]);
  std::vector<DraftPiece> wires;
  for (float side : {-1.0f, 1.0f}) {
    const float inset = std::min(0.12f, k.width / 4);
    const float wx = k.ex(side) - side * inset * std::cos(k.radians());
    const float wy = k.ey(side) - side * inset * std::sin(k.radians()) + kPlatformThickness / 2 + 0.04f;
    Box line{wx - 0.04f, wy + 0.05f, wx + 0.04f, kWireTop};
    if (!clearOfPieces(d, line, 0.03f, {i}) || !clearOfPaths(line, paths, radius + 0.05f)) return false;
    LevelDraft probe = d;
    for (const auto& w : wires) probe.pieces.push_back(w);
    DraftPiece eye = PieceKit::object(probe, "Wire", "Hook", wx, wy, {wx - 0.06f, wy - 0.06f, wx + 0.06f, wy + 0.06f});
    probe.pieces.push_back(eye);
    DraftPiece top = PieceKit::object(probe, "Wire", "Hook", wx, kWireTop, line,
                                      {{"components", {{"staticHookControl", {{"otherHook", nameOf(eye)}}}}}});
    eye.holds = top.holds = nameOf(d.pieces[i]);
    wires.push_back(std::move(eye));
    wires.push_back(std::move(top));
  }
  for (auto& w : wires) d.pieces.push_back(std::move(w));
  return true;
}

}  // namespace

bool Supports::needsSupport(const DraftPiece& p) {
  return (p.kind == "Ramp" || p.kind == "Ledge" || p.kind == "Shelf") && !p.objects.empty() &&
         p.objects[0].value("prefab", "") == "Platform";
}

bool Supports::isHeld(const LevelDraft& d, size_t i) {
  const DraftPiece& p = d.pieces[i];
  const std::string name = nameOf(p);
  for (const auto& q : d.pieces)
    if (!q.holds.empty() && q.holds == name) return true;
  const Plank k = plankOf(p);
  if (reachesWall(k)) return true;
  // Resting on a fixed piece right under it.
  const float bottom = k.bottom();
  for (size_t j = 0; j < d.pieces.size(); ++j) {
    if (j == i || !isFixed(d.pieces[j])) continue;
    const Box& b = d.pieces[j].bounds;
    if (b.y1 <= bottom + 0.03f && b.y1 >= bottom - 0.1f && b.x0 < std::max(k.ex(-1), k.ex(1)) &&
        b.x1 > std::min(k.ex(-1), k.ex(1)))
      return true;
  }
  return false;
}

std::vector<size_t> Supports::unheld(const LevelDraft& d) {
  std::vector<size_t> out;
  for (size_t i = 0; i < d.pieces.size(); ++i)
    if (needsSupport(d.pieces[i]) && !isHeld(d, i)) out.push_back(i);
  return out;
}

bool Supports::add(LevelDraft& d, const std::vector<BallTrace>& paths) {
  const float radius = 0.25f * d.ballSize;
  bool all = true;
  // Indices stay good: supports are appended after the planks (and a decoy or roof that finds
  // none goes only once all are done).
  const size_t planks = d.pieces.size();
  std::set<std::string> dropped;
  for (size_t i = 0; i < planks; ++i) {
    if (!needsSupport(d.pieces[i])) continue;
    if (isHeld(d, i)) {
      // Fixed to the wall from the first: the bracket is still to come.
      const std::string name = nameOf(d.pieces[i]);
      const bool held =
          std::any_of(d.pieces.begin(), d.pieces.end(), [&](const DraftPiece& q) { return q.holds == name; });
      if (!held && reachesWall(plankOf(d.pieces[i])) && std::abs(plankOf(d.pieces[i]).degrees) <= 30) addBracket(d, i);
      continue;
    }
    // A short post before wires, wires before a long post (a plank on stilts).
    const bool held = fixToWall(d, i, paths, radius) || standOnPost(d, i, paths, radius, kShortPost) ||
                      braceToWall(d, i, paths, radius) || hangOnWires(d, i, paths, radius) ||
                      standOnPost(d, i, paths, radius, 1e9f);
    if (held) continue;
    if (d.pieces[i].optional)
      dropped.insert(nameOf(d.pieces[i]));
    else
      all = false;
  }
  // What rested on a dropped piece goes with it, and so do its supports.
  std::erase_if(d.pieces, [&](const DraftPiece& p) { return dropped.count(nameOf(p)) || dropped.count(p.holds); });
  return all;
}

}  // namespace glassfall::gen
