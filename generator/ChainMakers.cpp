// Structures a ball sets going: the glass they hold breaks through what the ball moved, never by
// the ball itself. Every piece the chain runs through is a chain link (held still, the drop loses).
#include <cmath>

#include "generator/MakerTools.h"

namespace glassfall::gen::makers {

using nlohmann::json;

namespace {
constexpr float kDegrees = 3.14159265f / 180;
}  // namespace

void standTower(LevelDraft& probe, std::vector<DraftPiece>& out, float cx, float floor, int crates) {
  for (int c = 0; c < crates; ++c) {
    out.push_back(PieceKit::crate(probe, cx, floor));
    // Light and slippery, as the crate of level 2: a rolling ball carries it over the edge.
    out.back().objects[0]["body"] = {{"mass", 0.4}};
    out.back().objects[0]["material"] = {{"friction", 0.1}};
    out.back().chainLink = true;
    probe.pieces.push_back(out.back());
    floor += 0.49f;
  }
  out.push_back(PieceKit::glass(probe, cx, floor));
  probe.pieces.push_back(out.back());
}

bool padTower(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    const float side = sign(rng);  // the way the pad throws: towards the middle
    const float px = -side * uniform(rng, 1.0f, 2.2f), py = uniform(rng, -2.4f, 0.6f);
    const float speed = uniform(rng, 4.5f, 6.0f);
    json extra = {
        {"components",
         {{"BouncePlatformControl", {{"bounceAmount", std::round(side * speed * 10) / 10}, {"xDirection", true}}}}}};
    out.push_back(
        PieceKit::object(d, "Pad", "BouncePad", px, py, {px - 0.45f, py - 0.1f, px + 0.45f, py + 0.3f}, extra));
    LevelDraft probe = d;
    probe.pieces.push_back(out.back());
    // The ball leaves the pad half a ball above it, rising a little as it bounces: the crate's
    // upper half meets it a little way across (higher, the ball strikes the glass itself).
    const float across = uniform(rng, 0.5f, 1.1f);
    const float ballY = py + 0.5f + uniform(rng, 0.0f, 0.25f);
    const float cx = px + side * (0.45f + across + 0.24f);
    const float floor = ballY - uniform(rng, 0.3f, 0.36f);
    // The shelf runs from under the crate's near side to a little past its far side: the push
    // tips the glass over its end.
    const float nearEnd = cx - side * 0.3f, farEnd = cx + side * uniform(rng, 0.26f, 0.34f);
    if (std::abs(farEnd) > 2.7f) return false;
    out.push_back(PieceKit::platform(probe, "Shelf", (nearEnd + farEnd) / 2, floor - kPlatformThickness / 2,
                                     std::abs(farEnd - nearEnd), 0));
    out.back().support = true;
    probe.pieces.push_back(out.back());
    // Two crates: a ball striking them stays clear of the glass.
    standTower(probe, out, cx, floor, 2);
    dropX = dropNear(px + uniform(rng, -0.2f, 0.2f));
    return true;
  });
}

bool sliderPush(LevelDraft& d, Rng& rng, float& dropX) {
  return fit(d, [&](std::vector<DraftPiece>& out, float&) {
    const float dir = sign(rng);  // the way the plank slides, towards the glass
    const float w = uniform(rng, 0.9f, 1.3f), y = uniform(rng, -1.6f, 1.6f);
    const float x = -dir * uniform(rng, 0.3f, 1.6f);
    // Its leading end the higher: the ball rolls back off the trailing end, away from the glass.
    const float tilt = uniform(rng, 6, 10), degrees = std::round(dir * tilt);
    const float lead = x + dir * w / 2;
    const float gap = uniform(rng, 0.1f, 0.35f);
    const float cx = lead + dir * (gap + 0.25f);
    const float floor = y - 0.22f - w / 2 * std::sin(tilt * kDegrees);
    const float edge = cx + dir * uniform(rng, 0.26f, 0.34f);
    if (std::abs(edge) > 2.5f) return false;
    // It stops for good once its leading end is past the shelf's end: the crate has gone over.
    const float to = edge + dir * 0.08f - dir * w / 2;
    const float speed = dir * uniform(rng, 1.0f, 1.6f);
    const float rise = w / 2 * std::sin(tilt * kDegrees) + 0.15f;
    Box sweep{std::min(x, to) - w / 2, y - rise, std::max(x, to) + w / 2, y + rise};
    out.push_back(PieceKit::plank(
        d, "Slider", "BallMovedPlatform", x, y, w, degrees, sweep,
        {{"CollisionMoveObjectControl",
          {{"speed", std::round(double(speed) * 100) / 100}, {"destination", std::round(double(to) * 100) / 100}}}}));
    out.back().chainLink = true;
    LevelDraft probe = d;
    probe.pieces.push_back(out.back());
    const float nearEnd = cx - dir * 0.3f;
    out.push_back(PieceKit::platform(probe, "Shelf", (nearEnd + edge) / 2, floor - kPlatformThickness / 2,
                                     std::abs(edge - nearEnd), 0));
    out.back().support = true;
    probe.pieces.push_back(out.back());
    // The glass alone on the shelf: a crate under it would be pushed out from under it, and the
    // glass would stay on the plank.
    out.push_back(PieceKit::glass(probe, cx, floor));
    // Well back from the leading end: the plank grips the ball and carries it, and a ball near
    // that end would reach the glass itself.
    dropX = dropNear(lead - dir * uniform(rng, 0.55f, 0.8f) * w);
    return true;
  });
}

bool sliderAgain(LevelDraft& d, Rng& rng, float& dropX) {
  const DraftPiece* plank = nullptr;
  for (const auto& p : d.pieces)
    if (p.kind == "Slider") plank = &p;
  if (!plank) return false;
  const json& o = plank->objects[0];
  const float x = o["position"][0], y = o["position"][1], w = o["scale"][0], degrees = o.value("rotation", 0.0f);
  const float to = o["components"]["CollisionMoveObjectControl"].value("destination", x);
  // On its high half where it stopped, well away from where it starts.
  const float high = degrees > 0 ? 1.0f : -1.0f;
  dropX = dropNear(to + high * uniform(rng, 0.05f, 0.3f) * w);
  if (std::abs(dropX - x) < w / 2 + 0.35f) return false;
  // Nothing else in the way down to it (the earlier balls' glasses are broken by then).
  const Box fall{dropX - 0.25f * d.ballSize, y + 0.2f, dropX + 0.25f * d.ballSize, 3.4f};
  for (const auto& p : d.pieces)
    if (&p != plank && p.kind != "Sentinel" && p.kind != "Glass" && p.overlaps(fall, 0.05f)) return false;
  return true;
}

bool again(LevelDraft& d, Rng& rng, float& dropX) {
  if (d.drops.empty()) return false;
  dropX = dropNear(d.drops.back().x + uniform(rng, -0.06f, 0.06f));
  return true;
}

}  // namespace glassfall::gen::makers
