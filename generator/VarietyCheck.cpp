#include "generator/VarietyCheck.h"

#include <algorithm>
#include <cmath>

namespace glassfall::gen {

using nlohmann::json;

namespace {
bool ignored(const std::string& kind) { return kind == "Ball" || kind == "Ground"; }

void addObject(Layout& l, const json& o) {
  std::string kind = kindOfName(o.value("name", ""));
  if (ignored(kind) || !o.contains("position") || !o["position"].is_array() || o["position"].size() < 2) return;
  Layout::Spot s{kind, o["position"][0].get<float>(), o["position"][1].get<float>()};
  if (o.contains("rotation") && o["rotation"].is_number()) s.degrees = o["rotation"].get<float>();
  if (o.contains("scale") && o["scale"].is_array() && !o["scale"].empty() && o["scale"][0].is_number())
    s.width = o["scale"][0].get<float>();
  l.spots.push_back(s);
}

// What a piece with no counterpart costs, and the most any one piece costs.
constexpr float kNoMatch = 1.0f;

struct Placement {
  float mirror = 1, dx = 0, dy = 0;
};

// Distance of one piece from another of its kind: where it stands, how long it is, how it is
// turned (a plank turned half round is the same plank; one turned 30 degrees is as good as
// another piece).
float spotDistance(const Layout::Spot& a, const Placement& p, const Layout::Spot& b) {
  float turn = std::fmod(std::abs(p.mirror * a.degrees - b.degrees), 180.0f);
  turn = std::min(turn, 180.0f - turn);
  return std::hypot(p.mirror * a.x + p.dx - b.x, a.y + p.dy - b.y) + 0.5f * std::abs(a.width - b.width) + turn / 30.0f;
}

// Mean over `from`'s pieces, placed by `p`, of the distance to the nearest of their kind in `in`.
float oneWay(const Layout& from, const Placement& p, const Layout& in) {
  if (from.spots.empty()) return 0;
  float total = 0;
  for (const auto& s : from.spots) {
    float best = kNoMatch;
    for (const auto& t : in.spots)
      if (t.kind == s.kind) best = std::min(best, spotDistance(s, p, t));
    total += best;
  }
  return total / float(from.spots.size());
}

// The shifts worth trying: none, and those that lay a glass (or, in a level without glasses, a
// piece) of the one on a piece of the same kind in the other.
std::vector<Placement> placements(const Layout& a, const Layout& b) {
  std::vector<Placement> out;
  auto anchors = [](const Layout& l) {
    std::vector<const Layout::Spot*> v;
    for (const auto& s : l.spots)
      if (s.kind == "Glass") v.push_back(&s);
    if (v.empty())
      for (const auto& s : l.spots)
        if (v.size() < 4) v.push_back(&s);
    return v;
  };
  const auto fromA = anchors(a), inB = anchors(b);
  for (float mirror : {1.0f, -1.0f}) {
    out.push_back({mirror, 0, 0});
    for (const auto* s : fromA)
      for (const auto* t : inB)
        if (s->kind == t->kind) out.push_back({mirror, t->x - mirror * s->x, t->y - s->y});
  }
  return out;
}
}  // namespace

Layout Layout::of(const json& file) {
  Layout l;
  if (file.contains("objects"))
    for (const auto& o : file["objects"]) addObject(l, o);
  return l;
}

Layout Layout::of(const LevelDraft& draft) {
  Layout l;
  for (const auto& p : draft.pieces)
    for (const auto& o : p.objects) addObject(l, o);
  return l;
}

bool sameLayout(const Layout& a, const Layout& b, float tolerance) {
  if (a.spots.size() != b.spots.size()) return false;
  auto covered = [tolerance](const Layout& from, const Layout& in) {
    for (const auto& s : from.spots) {
      bool near = false;
      for (const auto& t : in.spots) near = near || (t.kind == s.kind && std::hypot(t.x - s.x, t.y - s.y) <= tolerance);
      if (!near) return false;
    }
    return true;
  };
  return covered(a, b) && covered(b, a);
}

float layoutDistance(const Layout& a, const Layout& b) {
  if (a.spots.empty() && b.spots.empty()) return 0;
  float best = kNoMatch;
  for (const Placement& p : placements(a, b)) {
    const Placement back{p.mirror, -p.mirror * p.dx, -p.dy};  // b laid over a
    best = std::min(best, (oneWay(a, p, b) + oneWay(b, back, a)) / 2);
  }
  return best;
}

std::vector<LayoutPair> closestPairs(const std::vector<Layout>& layouts, size_t count) {
  std::vector<LayoutPair> pairs;
  for (size_t a = 0; a < layouts.size(); ++a)
    for (size_t b = a + 1; b < layouts.size(); ++b) pairs.push_back({a, b, layoutDistance(layouts[a], layouts[b])});
  const size_t keep = std::min(count, pairs.size());
  std::partial_sort(pairs.begin(), pairs.begin() + long(keep), pairs.end(),
                    [](const LayoutPair& x, const LayoutPair& y) { return x.distance < y.distance; });
  pairs.resize(keep);
  return pairs;
}

bool winsMoreThan(const std::vector<DraftDrop>& drops, const std::vector<json>& others, const WinTest& wins,
                  double allowed) {
  int won = 0;
  for (const auto& other : others)
    if (wins(other, drops) && ++won > allowed) return true;
  return false;
}

bool needsPieces(const LevelDraft& draft, const std::vector<std::string>& kinds, const Solvable& solvable) {
  LevelDraft bare = draft;
  for (const auto& k : kinds) bare = bare.without(k);
  if (bare.pieces.size() == draft.pieces.size()) return false;  // nothing to take away: it teaches nothing
  return !solvable(bare);
}

}  // namespace glassfall::gen
