#include "generator/CandidateBuilder.h"

#include <algorithm>
#include <cmath>

#include "generator/PieceKit.h"

namespace glassfall::gen {

namespace {

// Far above the screen: keeps a level under construction from being won before its last drop.
constexpr float kSentinelY = 30;

float distanceToBox(const Box& b, float x, float y) {
  float dx = std::max({b.x0 - x, 0.0f, x - b.x1});
  float dy = std::max({b.y0 - y, 0.0f, y - b.y1});
  return std::sqrt(dx * dx + dy * dy);
}

// Nearest approach of a path to a box, over the samples with t in [from, to).
float nearest(const BallTrace& b, const Box& box, float from = -1, float to = 1e9f) {
  float best = 1e9f;
  for (const auto& s : b.path)
    if (s.t >= from && s.t < to) best = std::min(best, distanceToBox(box, s.x, s.y));
  return best;
}

}  // namespace


std::string touchKindOf(const std::string& feature) {
  if (feature == "Rope") return "Knife";
  if (feature == "StarCrate") return "Crate";
  return feature;
}

CandidateBuilder::CandidateBuilder(BallTracer& tracer) : tracer_(tracer) {}

TraceResult CandidateBuilder::trace(const LevelDraft& d, int level) {
  ++traces_;
  return tracer_.run(d, level);
}

bool CandidateBuilder::placeGlassOnPath(LevelDraft& d, const BallTrace& path, const std::vector<BallTrace>& neighbours,
                                        float after, Rng& rng) {
  const float radius = 0.25f * d.ballSize;
  std::vector<size_t> spots;
  for (size_t i = 0; i < path.path.size(); ++i) {
    const BallSample& s = path.path[i];
    float speed = std::hypot(s.vx, s.vy);
    if (s.t > after && s.t < after + 2.5f && s.y > -3.0f && s.y < 2.4f && std::abs(s.x) < 2.3f && speed > 0.8f) spots.push_back(i);
  }
  std::shuffle(spots.begin(), spots.end(), rng);
  if (spots.size() > 40) spots.resize(40);
  for (size_t i : spots) {
    const BallSample& s = path.path[i];
    // Drops a little to either side pass here too: the glass forgives an imprecise drop.
    bool shared = true;
    for (const BallTrace& n : neighbours) {
      float closest = 1e9f;
      for (const auto& q : n.path) closest = std::min(closest, std::hypot(q.x - s.x, q.y - s.y));
      shared = shared && closest < 0.22f;
    }
    if (!shared) continue;
    float dir = std::abs(s.vx) > 0.4f ? (s.vx > 0 ? 1.0f : -1.0f) : (rng() % 2 ? 1.0f : -1.0f);
    float gx = std::clamp(s.x + dir * uniform(rng, 0.12f, 0.26f), -2.45f, 2.45f);
    float foot = s.y - uniform(rng, 0.75f, 0.95f);
    float ws = uniform(rng, 0.45f, 0.9f);
    float sx = gx - dir * uniform(rng, 0.0f, std::max(0.0f, ws / 2 - 0.15f));
    DraftPiece shelf = PieceKit::platform(d, "Shelf", sx, foot - kPlatformThickness / 2, ws, 0);
    shelf.support = true;
    DraftPiece glass = PieceKit::glass(d, gx, foot);
    if (shelf.bounds.y0 < -3.9f || shelf.bounds.x0 < -2.9f || shelf.bounds.x1 > 2.9f) continue;
    if (!d.isClear(shelf.bounds, 0.08f) || !d.isClear(glass.bounds, 0.08f)) continue;
    // The ball reaches the glass before anything of it is in its way.
    if (nearest(path, shelf.bounds, -1, s.t) < radius + 0.05f) continue;
    if (nearest(path, glass.bounds, -1, s.t - 0.25f) < radius + 0.02f) continue;
    d.pieces.push_back(std::move(shelf));
    d.pieces.push_back(std::move(glass));
    return true;
  }
  return false;
}

bool CandidateBuilder::build(const CandidateBrief& brief, Rng& rng, LevelDraft& out) {
  auto fail = [this](const char* why) {
    ++failures_[why];
    return false;
  };
  LevelDraft d;
  d.ballSize = brief.ballSize;
  d.ballMass = brief.ballMass;
  d.faceGlasses = brief.faceGlasses;
  d.numberOfBall = brief.balls + 1;  // a ball in hand: no loss while it is built
  d.ballRequired = brief.balls;
  if (brief.features.empty()) return fail("no features");
  // Out of every ball's reach, and far above the screen, where it takes up no room the layout
  // needs (an empty box at the origin would keep pieces off the middle). Gone again before the
  // level is proven.
  for (DraftPiece p : {PieceKit::glass(d, 0, kSentinelY), PieceKit::platform(d, "Shelf", 0, kSentinelY - 0.1f, 1, 0)}) {
    p.kind = "Sentinel";
    p.objects[0]["name"] = p.objects[0]["prefab"] == "WineGlass" ? "SentinelGlass" : "SentinelShelf";
    d.pieces.push_back(std::move(p));
  }

  for (int i = 0; i < brief.balls; ++i) {
    const std::string& feature = brief.features[size_t(i) % brief.features.size()];
    auto maker = makers().find(feature);
    if (maker == makers().end()) return fail("unknown piece");
    float x = 0;
    const int glassesBefore = d.count("Glass");
    if (!maker->second(d, rng, x)) return fail("no room for the piece");
    d.drops.push_back({x, 0});  // each ball as soon as it is ready, as the solver plays
    TraceResult tr = trace(d, brief.level);
    if ((int)tr.balls.size() != i + 1) return fail("ball not released");
    BallTrace ball = tr.balls[size_t(i)];
    float after = ball.firstTouchOf(touchKindOf(feature));
    if (after < 0) return fail("ball misses the piece");
    if (feature == "StarCrate" && tr.starsTaken == 0) return fail("the crate misses its star");
    after += 0.05f;
    // A piece that brings its own glass (a rope) has done this ball's work when that glass broke.
    int g = 0;
    if (d.count("Glass") > glassesBefore) {
      if (tr.broken != tr.glasses - 1) return fail("its own glass stood");
      g = 1;
    }
    for (; g < brief.glassesPerBall; ++g) {
      std::vector<BallTrace> neighbours;
      for (float shift : {-0.15f, 0.15f}) {
        LevelDraft probe = d;
        probe.drops.back().x = std::clamp(probe.drops.back().x + shift, -kDropLimit, kDropLimit);
        TraceResult t = trace(probe, brief.level);
        if ((int)t.balls.size() == i + 1) neighbours.push_back(t.balls[size_t(i)]);
      }
      bool placed = false;
      for (int tries = 0; tries < 6 && !placed; ++tries) {
        LevelDraft next = d;
        if (!placeGlassOnPath(next, ball, neighbours, after, rng)) break;
        TraceResult t2 = trace(next, brief.level);
        // Every real glass broken, and this ball did it (the sentinel stays).
        auto allBroken = [&](const TraceResult& t) { return t.broken == t.glasses - 1 && (int)t.balls.size() == i + 1; };
        bool forgiving = allBroken(t2);
        // And the same drop moved 0.15 either way breaks them too: the level forgives a little.
        for (float shift : {-0.15f, 0.15f}) {
          if (!forgiving) break;
          LevelDraft probe = next;
          probe.drops.back().x = std::clamp(probe.drops.back().x + shift, -kDropLimit, kDropLimit);
          forgiving = allBroken(trace(probe, brief.level));
        }
        if (forgiving) {
          float hit = t2.balls[size_t(i)].firstTouchOf("Glass");
          d = std::move(next);
          ball = t2.balls[size_t(i)];
          after = std::max(after, hit + 0.1f);
          placed = true;
        }
      }
      if (!placed && g == 0) return fail("no spot for a glass");
      if (!placed) break;
    }
  }
  // The real level: no sentinel, exactly the balls it is built for.
  std::erase_if(d.pieces, [](const DraftPiece& p) { return p.kind == "Sentinel"; });
  d.numberOfBall = brief.balls;
  TraceResult final = trace(d, brief.level);
  if (!final.won) return fail("intended drops lose");
  if (brief.coverGlasses) coverGlasses(d, final, rng, brief.level);
  for (const std::string& kind : brief.shown) addDecoys(d, final, 1, {kind}, rng, brief.level);
  if (brief.decoys > 0) {
    std::vector<std::string> kinds = brief.extras;
    if (kinds.empty()) kinds = {"Ledge"};
    addDecoys(d, final, brief.decoys, kinds, rng, brief.level);
  }
  out = std::move(d);
  return true;
}

void CandidateBuilder::coverGlasses(LevelDraft& d, const TraceResult& paths, Rng& rng, int level) {
  const float radius = 0.25f * d.ballSize;
  std::vector<Box> glasses;
  for (const auto& p : d.pieces)
    if (p.kind == "Glass") glasses.push_back(p.bounds);
  for (const Box& g : glasses) {
    for (int tries = 0; tries < 4; ++tries) {
      float cx = (g.x0 + g.x1) / 2 + uniform(rng, -0.2f, 0.2f);
      DraftPiece roof = PieceKit::platform(d, "Ledge", cx, g.y1 + uniform(rng, 0.3f, 0.7f), uniform(rng, 0.7f, 1.2f), 0);
      if (roof.bounds.x0 < -2.9f || roof.bounds.x1 > 2.9f || roof.bounds.y1 > 3.1f || !d.isClear(roof.bounds, 0.1f)) continue;
      bool clear = true;
      for (const auto& b : paths.balls) clear = clear && nearest(b, roof.bounds) > radius + 0.1f;
      if (!clear) continue;
      LevelDraft next = d;
      next.pieces.push_back(std::move(roof));
      if (!trace(next, level).won) continue;
      d = std::move(next);
      break;
    }
  }
}

void CandidateBuilder::addDecoys(LevelDraft& d, const TraceResult& paths, int count, const std::vector<std::string>& kinds, Rng& rng, int level) {
  const float radius = 0.25f * d.ballSize;
  int added = 0;
  for (int tries = 0; tries < count * 8 && added < count; ++tries) {
    const std::string& kind = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng)];
    auto maker = makers().find(kind);
    if (maker == makers().end()) continue;
    LevelDraft next = d;
    float ignored = 0;
    size_t before = next.pieces.size();
    if (!maker->second(next, rng, ignored)) continue;
    // Near the paths (so it catches a careless drop) but never on them.
    float closest = 1e9f;
    for (size_t p = before; p < next.pieces.size(); ++p)
      for (const auto& b : paths.balls) closest = std::min(closest, nearest(b, next.pieces[p].bounds));
    if (closest < radius + 0.3f || closest > 1.4f) continue;
    TraceResult t = trace(next, level);
    if (!t.won) continue;
    d = std::move(next);
    ++added;
  }
}

}  // namespace glassfall::gen
