#include "generator/VarietyCheck.h"

#include <cmath>

namespace glassfall::gen {

using nlohmann::json;

namespace {
bool ignored(const std::string& kind) { return kind == "Ball" || kind == "Ground"; }

void addObject(Layout& l, const json& o) {
  std::string kind = kindOfName(o.value("name", ""));
  if (ignored(kind) || !o.contains("position") || !o["position"].is_array() || o["position"].size() < 2) return;
  l.spots.push_back({kind, o["position"][0].get<float>(), o["position"][1].get<float>()});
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
      for (const auto& t : in.spots)
        near = near || (t.kind == s.kind && std::hypot(t.x - s.x, t.y - s.y) <= tolerance);
      if (!near) return false;
    }
    return true;
  };
  return covered(a, b) && covered(b, a);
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
