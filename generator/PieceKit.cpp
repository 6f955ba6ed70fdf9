#include "generator/PieceKit.h"

#include <cmath>
#include <numbers>

namespace glassfall::gen {

using nlohmann::json;

namespace {
double r3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }
json at(float x, float y) { return json::array({r3(x), r3(y)}); }

Box turnedBox(float x, float y, float w, float h, float degrees) {
  float a = degrees * std::numbers::pi_v<float> / 180.0f;
  float hx = std::abs(w / 2 * std::cos(a)) + std::abs(h / 2 * std::sin(a));
  float hy = std::abs(w / 2 * std::sin(a)) + std::abs(h / 2 * std::cos(a));
  return {x - hx, y - hy, x + hx, y + hy};
}
}  // namespace

DraftPiece PieceKit::platform(const LevelDraft& d, const std::string& kind, float x, float y, float width,
                              float degrees) {
  DraftPiece p;
  p.kind = kind;
  json o = {{"name", d.nextName(kind)}, {"prefab", "Platform"}, {"position", at(x, y)}, {"scale", {r3(width), 1}}};
  if (std::abs(degrees) > 0.01f) o["rotation"] = r3(degrees);
  p.objects.push_back(o);
  p.bounds = turnedBox(x, y, width, kPlatformThickness, degrees);
  if (std::abs(degrees) > 3) {
    // Short lengths along the plank: a glass may stand close under a ramp's end.
    int n = std::max(2, int(std::ceil(width / 0.25f)));
    float a = degrees * std::numbers::pi_v<float> / 180.0f, step = width / float(n);
    for (int i = 0; i < n; ++i) {
      float along = -width / 2 + step * (float(i) + 0.5f);
      p.parts.push_back(turnedBox(x + along * std::cos(a), y + along * std::sin(a), step, kPlatformThickness, degrees));
    }
  }
  return p;
}

DraftPiece PieceKit::glass(const LevelDraft& d, float x, float footY) {
  DraftPiece p;
  p.kind = "Glass";
  float y = footY + kGlassStand;
  p.objects.push_back({{"name", d.nextName("Glass")}, {"prefab", "WineGlass"}, {"position", at(x, y)}});
  p.bounds = {x - 0.25f, footY, x + 0.25f, y + 0.6f};
  return p;
}

DraftPiece PieceKit::object(const LevelDraft& d, const std::string& kind, const std::string& prefab, float x, float y,
                            Box bounds, json extra) {
  DraftPiece p;
  p.kind = kind;
  json o = {{"name", d.nextName(kind)}, {"prefab", prefab}, {"position", at(x, y)}};
  for (auto& [key, value] : extra.items()) o[key] = value;
  p.objects.push_back(o);
  p.bounds = bounds;
  return p;
}

DraftPiece PieceKit::plank(const LevelDraft& d, const std::string& kind, const std::string& prefab, float x, float y,
                           float width, float degrees, Box bounds, json components) {
  json extra = {{"scale", {r3(width), 1}}, {"components", std::move(components)}};
  if (std::abs(degrees) > 0.01f) extra["rotation"] = r3(degrees);
  return object(d, kind, prefab, x, y, bounds, extra);
}

DraftPiece PieceKit::crate(const LevelDraft& d, float x, float floorY) {
  DraftPiece p;
  p.kind = "Crate";
  float y = floorY + 0.245f;
  p.objects.push_back({{"name", d.nextName("Crate")}, {"prefab", "Crate"}, {"position", at(x, y)}});
  p.bounds = {x - 0.24f, floorY, x + 0.24f, floorY + 0.49f};
  return p;
}

}  // namespace glassfall::gen
