#include "generator/LevelDraft.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace glassfall::gen {

using nlohmann::json;

namespace {
double round3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }
}  // namespace

std::string kindOfName(const std::string& name) {
  size_t end = 0;
  while (end < name.size() && !std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  return name.substr(0, end);
}

json dropToJson(const DraftDrop& d) {
  if (d.wait <= 0) return round3(d.x);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%g@%g", round3(d.x), round3(d.wait));
  return std::string(buf);
}

DraftDrop dropFromJson(const json& j) {
  if (j.is_number()) return {j.get<float>(), 0};
  if (!j.is_string()) throw std::invalid_argument("a drop is a number or \"x@wait\", not " + j.dump());
  const std::string text = j.get<std::string>();
  size_t at = text.find('@');
  try {
    if (at == std::string::npos) return {std::stof(text), 0};
    return {std::stof(text.substr(0, at)), std::stof(text.substr(at + 1))};
  } catch (const std::exception&) {
    throw std::invalid_argument("a drop is a number or \"x@wait\", not " + j.dump());
  }
}

int LevelDraft::count(const std::string& kind) const {
  int n = 0;
  for (const auto& p : pieces) n += p.kind == kind;
  return n;
}

std::string LevelDraft::nextName(const std::string& kind) const {
  // A name is taken when an object is called it, or it followed by a part ("Portal1Out").
  auto taken = [&](const std::string& name) {
    for (const auto& p : pieces)
      for (const auto& o : p.objects) {
        const std::string other = o.value("name", "");
        if (other.rfind(name, 0) == 0 &&
            (other.size() == name.size() || !std::isdigit(static_cast<unsigned char>(other[name.size()]))))
          return true;
      }
    return false;
  };
  for (int i = 1;; ++i)
    if (std::string name = kind + std::to_string(i); !taken(name)) return name;
}

bool DraftPiece::overlaps(const Box& b, float margin) const {
  if (!bounds.overlaps(b, margin)) return false;
  if (parts.empty()) return true;
  for (const Box& part : parts)
    if (part.overlaps(b, margin)) return true;
  return false;
}

bool LevelDraft::isClear(const Box& box, float margin) const {
  for (const auto& p : pieces)
    if (p.overlaps(box, margin)) return false;
  return true;
}

LevelDraft LevelDraft::without(const std::string& kind) const {
  LevelDraft d = *this;
  std::set<std::string> gone;
  for (const auto& p : d.pieces)
    if (p.kind == kind)
      for (const auto& o : p.objects) gone.insert(o.value("name", ""));
  // What held a piece up goes with it.
  std::erase_if(d.pieces,
                [&](const DraftPiece& p) { return p.kind == kind || (!p.holds.empty() && gone.count(p.holds)); });
  return d;
}

LevelDraft LevelDraft::pinned() const {
  LevelDraft d = *this;
  for (auto& p : d.pieces)
    if (p.chainLink)
      for (auto& o : p.objects) o["body"]["bodyType"] = "Static";
  return d;
}

bool LevelDraft::hasChain() const {
  for (const auto& p : pieces)
    if (p.chainLink) return true;
  return false;
}

json LevelDraft::toJson(int level, const std::string& title) const {
  json doc;
  doc["$schema"] = "level.schema.json";
  doc["level"] = level;
  doc["title"] = title;
  json lc = {{"numberOfBall", numberOfBall}, {"ballRequired", ballRequired}, {"ballSize", ballSize}};
  if (faceGlasses) lc["FaceGlassActivated"] = true;
  if (ballsSkipStars) lc["ballDoNotGrabStar"] = true;
  doc["levelControl"] = lc;
  json objects = json::array();
  objects.push_back({{"name", "Ball"}, {"prefab", "Ball"}, {"position", {0, 3.6}}});
  objects.push_back({{"name", "Ground"}, {"prefab", "Ground"}, {"position", {0, -4.6}}});
  // The outdoors' sound: every level brings it, the first one brought plays on across levels.
  objects.push_back({{"name", "Ambience"}, {"prefab", "Ambience"}});
  if (ballMass > 0)
    objects.push_back({{"name", "HeavyBalls"}, {"components", {{"SpecialBallCondition", {{"mass", ballMass}}}}}});
  for (const auto& p : pieces)
    for (const auto& o : p.objects) objects.push_back(o);
  doc["objects"] = objects;
  json drops = json::array();
  for (const auto& d : this->drops) drops.push_back(dropToJson(d));
  doc["solution"] = {{"drops", drops}, {"seconds", 10}};
  return doc;
}

}  // namespace glassfall::gen
