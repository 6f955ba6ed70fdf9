#include "solver/ObjectUse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace glassfall {

namespace {

using nlohmann::json;

// Prefabs that are the level's frame or its targets, or that hang something from a point.
bool framePrefab(const std::string& prefab) {
  static const char* const kinds[] = {"Ball", "Ground", "Ambience", "WineGlass", "Hook",
                                      "Rope", "Chain",  "PathRope", "RopeLink"};
  return std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return prefab == k; });
}

// "Post3" -> "Post": level files name an object by its kind and a number.
std::string kindOf(const std::string& name) {
  size_t end = 0;
  while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) ++end;
  return name.substr(0, end);
}

// Pieces that hold a plank up (a post under it, a bracket or a wire from the wall or above).
bool holderKind(const std::string& kind) { return kind == "Post" || kind == "Bracket" || kind == "Wire"; }

struct Spot {
  float x = 0, y = 0;
};

bool spotOf(const json& o, Spot& s) {
  if (!o.contains("position") || !o["position"].is_array() || o["position"].size() != 2) return false;
  s = {o["position"][0].get<float>(), o["position"][1].get<float>()};
  return true;
}

// Whether something standing at `held` (a glass's bowl or a crate's centre) rests on `o`: it is
// above o's top face, within a unit of it, and over its length (planks are a unit long and 0.2
// thick before their scale).
bool holdsUp(const json& o, const Spot& at, const Spot& held) {
  float sx = 1, sy = 1;
  if (o.contains("scale") && o["scale"].is_array() && o["scale"].size() == 2) {
    sx = std::fabs(o["scale"][0].get<float>());
    sy = std::fabs(o["scale"][1].get<float>());
  }
  const float r = o.value("rotation", 0.0f) * 3.14159265f / 180;
  const float dx = held.x - at.x, dy = held.y - at.y;
  const float along = dx * std::cos(r) + dy * std::sin(r);
  const float above = -dx * std::sin(r) + dy * std::cos(r) - 0.1f * sy;
  return std::fabs(along) <= 0.5f * sx + 0.2f && above > 0 && above <= 1.0f;
}

}  // namespace

std::vector<std::string> objectsInPlay(const std::string& levelJson) {
  const json doc = json::parse(levelJson, nullptr, false);
  std::vector<std::string> out;
  if (doc.is_discarded() || !doc.contains("objects")) return out;
  std::vector<Spot> held;  // glasses, crates and pads
  // Where something beside the balls collects stars (a crate), the stars are its goal, not theirs.
  bool othersCollect = false;
  for (const json& o : doc["objects"]) {
    const std::string prefab = o.value("prefab", "");
    Spot s;
    if ((prefab == "WineGlass" || prefab == "Crate" || prefab == "BouncePad") && spotOf(o, s)) held.push_back(s);
    othersCollect = othersCollect ||
                    (prefab != "Ball" && o.contains("components") && o["components"].contains("StarObjectControl"));
  }
  for (const json& o : doc["objects"]) {
    const std::string name = o.value("name", ""), prefab = o.value("prefab", "");
    Spot at;
    if (name.empty() || framePrefab(prefab) || holderKind(kindOf(name)) || !spotOf(o, at)) continue;
    if (prefab == "Star" && othersCollect) continue;
    if (std::any_of(held.begin(), held.end(),
                    [&](const Spot& h) { return (h.x != at.x || h.y != at.y) && holdsUp(o, at, h); }))
      continue;
    out.push_back(name);
  }
  return out;
}

std::vector<ObjectUse> objectUse(LevelLab& lab, const std::string& levelJson, const std::vector<Drop>& drops, int jobs,
                                 int randomTries) {
  std::vector<ObjectUse> uses;
  std::map<std::string, size_t> index;
  for (const std::string& name : objectsInPlay(levelJson)) {
    index[name] = uses.size();
    uses.push_back({name});
  }
  if (uses.empty()) return uses;
  std::vector<AttemptSpec> specs;
  for (int seed = 1; seed <= HumanRule::kSeeds && !drops.empty(); ++seed) {
    AttemptSpec s;
    s.drops = drops;
    for (Drop& d : s.drops)
      if (d.wait <= 0) d.wait = HumanRule::kMiddleDelay;
    s.seed = uint64_t(seed);
    specs.push_back(s);
  }
  const size_t recorded = specs.size();
  for (AttemptSpec& s : randomDropSequences(lab.reach(), lab.info().numberOfBall, randomTries))
    specs.push_back(std::move(s));
  const std::vector<AttemptOutcome> outcomes = lab.run(specs, jobs);
  for (size_t i = 0; i < outcomes.size(); ++i) {
    const AttemptOutcome& o = outcomes[i];
    const bool ours = i < recorded;
    if (ours ? !o.won : o.won) continue;  // the recorded drops' wins, the random tries' losses
    for (ObjectUse& u : uses) (ours ? u.won : u.lost)++;
    for (const std::string& name : o.touched) {
      auto it = index.find(name);
      if (it != index.end()) (ours ? uses[it->second].wonTouched : uses[it->second].lostTouched)++;
    }
  }
  return uses;
}

std::vector<std::string> idleObjects(const std::vector<ObjectUse>& uses) {
  std::vector<std::string> out;
  for (const ObjectUse& u : uses)
    if (!u.earnsPlace()) out.push_back(u.name);
  return out;
}

}  // namespace glassfall
