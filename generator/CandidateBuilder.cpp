#include "generator/CandidateBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "generator/PieceKit.h"
#include "generator/SetMeasures.h"
#include "generator/Supports.h"

namespace glassfall::gen {

namespace {

// Far above the screen: keeps a level under construction from being won before its last drop.
constexpr float kSentinelY = 30;
// How far a drop may stray and still win as it was built to: the screen asks for a window of 0.3.
constexpr float kForgiven = 0.15f;
constexpr float kSpotSearchSeconds = 3.5f;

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

// When the last glass broke that broke in ball `i`'s turn (seconds after its release), or -1:
// a glass a chain breaks is the ball's work too, though the ball never touched it.
float lastBreakOfTurn(const TraceResult& t, size_t i) {
  if (i >= t.balls.size()) return -1;
  const float from = t.balls[i].releasedAt, to = i + 1 < t.balls.size() ? t.balls[i + 1].releasedAt : 1e9f;
  float last = -1;
  for (const auto& g : t.brokenGlasses)
    if (g.at >= from && g.at < to) last = std::max(last, g.at - from);
  return last;
}

// A ball's path up to a little after it broke its last glass (or a glass of its turn broke):
// what it needs kept clear.
BallTrace workingPart(const BallTrace& b, float lastBreak = -1) {
  float end = lastBreak;
  for (const Touch& t : b.touches)
    if (kindOfName(t.name) == "Glass") end = std::max(end, t.t);
  BallTrace part;
  for (const BallSample& s : b.path)
    if (end < 0 || s.t < end + 0.3f) part.path.push_back(s);
  return part;
}

// The ball dropped at `x` falls straight onto the pieces made from `first` on, past none of the
// draft's others: a later ball's piece is reached by its own drop.
bool fallsClear(const LevelDraft& before, const LevelDraft& after, size_t first, float x) {
  float top = -1e9f;
  for (size_t p = first; p < after.pieces.size(); ++p) top = std::max(top, after.pieces[p].bounds.y1);
  const float radius = 0.25f * before.ballSize;
  return top > 3.3f || before.isClear({x - radius, top, x + radius, 3.4f}, 0.05f);
}

}  // namespace

std::map<std::string, FeatureMaker>& CandidateBuilder::makers() {
  static std::map<std::string, FeatureMaker> list = [] {
    std::map<std::string, FeatureMaker> m;
    for (const PieceKind& k : PieceKinds::all())
      if (k.maker) m[k.name] = k.maker;
    return m;
  }();
  return list;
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
    if (s.t > after && s.t < after + kSpotSearchSeconds && s.y > -3.0f && s.y < 2.4f && std::abs(s.x) < 2.3f &&
        speed > 0.8f)
      spots.push_back(i);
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
    // A ball already placed would break it on its way, and the level would need a ball fewer.
    if (crossesDonePaths(shelf, d.ballSize) || crossesDonePaths(glass, d.ballSize)) continue;
    d.pieces.push_back(std::move(shelf));
    d.pieces.push_back(std::move(glass));
    return true;
  }
  return false;
}

LevelDraft CandidateBuilder::movedDrop(const LevelDraft& d, float shift) {
  LevelDraft moved = d;
  moved.drops.back().x = std::clamp(moved.drops.back().x + shift, -kDropLimit, kDropLimit);
  return moved;
}

std::vector<BallTrace> CandidateBuilder::neighbourPaths(const LevelDraft& d, int ball, int level) {
  std::vector<BallTrace> paths;
  for (float shift : {-kForgiven, kForgiven}) {
    TraceResult t = trace(movedDrop(d, shift), level);
    if ((int)t.balls.size() == ball + 1) paths.push_back(t.balls[size_t(ball)]);
  }
  return paths;
}

bool CandidateBuilder::standGlasses(LevelDraft& d, int level, int i, BallTrace& ball, float after, int glasses,
                                    Rng& rng) {
  // Every real glass broken, and this ball did it (the sentinel stays).
  auto allBroken = [&](const TraceResult& t) { return t.broken == t.glasses - 1 && (int)t.balls.size() == i + 1; };
  // The balls before this one alone leave its glasses standing (a glass they knock over, or one
  // that falls onto the next, would make the level a ball easier than it was built to be).
  const int earlierGlasses = d.count("Glass");
  auto standsForThisBall = [&](const LevelDraft& next) {
    if (i == 0) return true;
    LevelDraft earlier = next;
    earlier.drops.pop_back();
    return trace(earlier, level).broken <= earlierGlasses;
  };
  for (int g = 0; g < glasses; ++g) {
    std::vector<BallTrace> neighbours = neighbourPaths(d, i, level);
    bool placed = false;
    for (int tries = 0; tries < 6 && !placed; ++tries) {
      LevelDraft next = d;
      if (!placeGlassOnPath(next, ball, neighbours, after, rng)) break;
      TraceResult t2 = trace(next, level);
      bool forgiving = allBroken(t2);
      // And the same drop moved a little either way breaks them too: the level forgives a little.
      for (float shift : {-kForgiven, kForgiven}) {
        if (!forgiving) break;
        forgiving = allBroken(trace(movedDrop(next, shift), level));
      }
      if (forgiving && standsForThisBall(next)) {
        float hit = t2.balls[size_t(i)].firstTouchOf("Glass");
        d = std::move(next);
        ball = t2.balls[size_t(i)];
        after = std::max(after, hit + 0.1f);
        placed = true;
      }
    }
    if (!placed) return g > 0;
  }
  return true;
}

bool CandidateBuilder::layFunnel(LevelDraft& d, int level, int i, BallTrace& ball, float& after, Rng& rng) {
  const float radius = 0.25f * d.ballSize;
  std::vector<size_t> falling;
  for (size_t k = 0; k < ball.path.size(); ++k) {
    const BallSample& s = ball.path[k];
    if (s.t > after + 0.1f && s.t < after + 2.0f && s.vy < -1.0f && s.y > -2.4f && s.y < 2.0f && std::abs(s.x) < 2.5f)
      falling.push_back(k);
  }
  std::shuffle(falling.begin(), falling.end(), rng);
  if (falling.size() > 12) falling.resize(12);
  for (size_t k : falling) {
    const BallSample& s = ball.path[k];
    // It runs down towards the middle, so the glass below its low end stands on the screen; the
    // ball lands on its high half, a little above where it fell.
    const float high = s.x > 0 ? 1.0f : -1.0f;
    const float w = uniform(rng, 1.0f, 1.8f), tilt = uniform(rng, 14, 24);
    // Near a wall it reaches out less beyond the ball, up to where the ball still lands on it.
    const float along = std::max(uniform(rng, 0.05f, 0.3f) * w, high * s.x + w / 2 - 2.7f);
    if (along > 0.45f * w) continue;
    const float cx = s.x - high * along;
    const float cy = s.y - radius - 0.05f - along * std::tan(tilt * 3.14159265f / 180) - kPlatformThickness / 2;
    DraftPiece ramp = PieceKit::platform(d, "Ramp", cx, cy, w, std::round(high * tilt));
    const Box& b = ramp.bounds;
    if (b.x0 < -2.8f || b.x1 > 2.8f || b.y0 < -3.2f || b.y1 > 2.6f) continue;
    bool clear = true;
    for (const Box& part : ramp.parts)
      clear = clear && d.isClear(part, 0.12f) && nearest(ball, part, -1, s.t - 0.05f) > radius + 0.03f;
    if (!clear || crossesDonePaths(ramp, d.ballSize)) continue;
    const std::string name = ramp.objects[0]["name"];
    LevelDraft next = d;
    next.pieces.push_back(std::move(ramp));
    TraceResult t = trace(next, level);
    if ((int)t.balls.size() != i + 1) continue;
    const BallTrace& gathered = t.balls[size_t(i)];
    float landed = -1;
    for (const Touch& touch : gathered.touches)
      if (touch.name == name && touch.t > after) landed = landed < 0 ? touch.t : landed;
    if (landed < 0) continue;
    d = std::move(next);
    ball = gathered;
    after = landed + 0.05f;
    return true;
  }
  return false;
}

bool CandidateBuilder::gatherAndStand(LevelDraft& d, int level, int i, BallTrace& ball, float after, int glasses,
                                      Rng& rng) {
  for (int tries = 0; tries < 3; ++tries) {
    LevelDraft next = d;
    BallTrace gathered = ball;
    float rolledOff = after;
    if (layFunnel(next, level, i, gathered, rolledOff, rng) &&
        standGlasses(next, level, i, gathered, rolledOff, glasses, rng)) {
      d = std::move(next);
      ball = std::move(gathered);
      return true;
    }
  }
  return false;
}

bool CandidateBuilder::needsEarlierBalls(const LevelDraft& d, int level, size_t firstPiece) {
  LevelDraft alone = d;
  alone.drops = {d.drops.back()};
  const TraceResult t = trace(alone, level);
  for (size_t p = firstPiece; p < d.pieces.size(); ++p) {
    if (d.pieces[p].kind != "Glass") continue;
    const std::string name = d.pieces[p].objects[0].value("name", "");
    if (std::none_of(t.brokenGlasses.begin(), t.brokenGlasses.end(), [&](const auto& g) { return g.name == name; }))
      return true;
  }
  return false;
}

bool CandidateBuilder::laterBallsNeedEarlier(const LevelDraft& d, int level) {
  auto brokenBy = [&](std::vector<DraftDrop> drops) {
    LevelDraft some = d;
    some.drops = std::move(drops);
    std::set<std::string> names;
    for (const auto& g : trace(some, level).brokenGlasses) names.insert(g.name);
    return names;
  };
  const std::set<std::string> all = brokenBy(d.drops);
  for (size_t k = 1; k < d.drops.size(); ++k)
    if (SetMeasures::laterUsesEarlier(all, brokenBy({d.drops.begin(), d.drops.begin() + long(k)}),
                                      brokenBy({d.drops.begin() + long(k), d.drops.end()})))
      return true;
  return false;
}

bool CandidateBuilder::crossesDonePaths(const DraftPiece& p, float ballSize) const {
  const float radius = 0.25f * ballSize;
  for (const BallTrace& b : donePaths_) {
    if (p.parts.empty() && nearest(b, p.bounds) < radius + 0.1f) return true;
    for (const Box& part : p.parts)
      if (nearest(b, part) < radius + 0.1f) return true;
  }
  return false;
}

bool CandidateBuilder::build(const CandidateBrief& brief, Rng& rng, LevelDraft& out) {
  auto fail = [this](const char* why) {
    ++failures_[why];
    return false;
  };
  LevelDraft d;
  donePaths_.clear();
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
    const PieceKind* kind = PieceKinds::find(feature);
    if (!kind || !kind->maker) return fail("unknown piece");
    // What an earlier ball changed is there only after it: such a ball adds no piece of its own.
    if (kind->reusesEarlier && i == 0) return fail("nothing earlier to use");
    float x = 0;
    const int glassesBefore = d.count("Glass");
    const size_t piecesBefore = d.pieces.size();
    bool room = false;
    for (int tries = 0; tries < 6 && !room; ++tries) {
      LevelDraft next = d;
      const size_t before = next.pieces.size();
      if (!kind->maker(next, rng, x)) break;
      room = kind->reusesEarlier ||
             (std::none_of(next.pieces.begin() + long(before), next.pieces.end(),
                           [&](const DraftPiece& p) { return crossesDonePaths(p, d.ballSize); }) &&
              fallsClear(d, next, before, x));
      if (room) d = std::move(next);
    }
    if (!room) return fail("no room for the piece");
    d.drops.push_back({x, 0});  // each ball as soon as it is ready, as the solver plays
    TraceResult tr = trace(d, brief.level);
    if ((int)tr.balls.size() != i + 1) return fail("ball not released");
    BallTrace ball = tr.balls[size_t(i)];
    const std::string touch =
        kind->touch.empty() && i > 0 ? touchKindOf(brief.features[size_t(i - 1) % brief.features.size()]) : kind->touch;
    float after = ball.firstTouchOf(touch);
    // Going the earlier ball's way again, the ball may find that piece moved off: what it meets
    // first is then where its own way begins.
    if (after < 0 && kind->touch.empty() && !ball.touches.empty()) after = ball.firstTouch();
    if (after < 0) return fail("ball misses the piece");
    if (feature == "StarCrate" && tr.starsTaken == 0) return fail("the crate misses its star");
    after += 0.05f;
    // A piece that brings its own glass (a rope) has done this ball's work when that glass broke.
    int glasses = brief.glassesPerBall;
    if (d.count("Glass") > glassesBefore) {
      if (tr.broken != tr.glasses - 1) return fail("its own glass stood");
      --glasses;
    }
    if (glasses > 0 && !standGlasses(d, brief.level, i, ball, after, glasses, rng) &&
        !gatherAndStand(d, brief.level, i, ball, after, glasses, rng))
      return fail("no spot for a glass");
    if (i > 0 && (brief.laterNeedsEarlier || kind->reusesEarlier) && !needsEarlierBalls(d, brief.level, piecesBefore))
      return fail("the later ball needs no earlier one");
    donePaths_.push_back(workingPart(ball, lastBreakOfTurn(trace(d, brief.level), size_t(i))));
  }

  // The real level: no sentinel, exactly the balls it is built for.
  std::erase_if(d.pieces, [](const DraftPiece& p) { return p.kind == "Sentinel"; });
  d.numberOfBall = brief.balls;
  TraceResult final = trace(d, brief.level);
  if (!final.won) return fail("intended drops lose");
  // What the balls set going is what wins: held still, the same drops lose.
  if (d.hasChain() && trace(d.pinned(), brief.level).won) return fail("won without its chain");
  if (brief.coverGlasses) coverGlasses(d, final, rng, brief.level);
  for (const std::string& kind : brief.shown) addDecoys(d, final, 1, {kind}, rng, brief.level);
  if (brief.decoys > 0) {
    std::vector<std::string> kinds = brief.decoyKinds.empty() ? brief.extras : brief.decoyKinds;
    if (kinds.empty()) kinds = {"Ledge"};
    addDecoys(d, final, brief.decoys, kinds, rng, brief.level);
  }
  if (brief.supported) {
    // Every plank held up by something the player sees, off the ways the balls go.
    // Kept clear up to each ball's last glass: what a ball does once the level is won is no matter.
    std::vector<BallTrace> working;
    for (size_t b = 0; b < final.balls.size(); ++b)
      working.push_back(workingPart(final.balls[b], lastBreakOfTurn(final, b)));
    if (!Supports::add(d, working)) return fail("a plank with nothing to hold it");
    if (!trace(d, brief.level).won) return fail("its supports spoil the win");
  }
  if (brief.laterNeedsEarlier && !laterBallsNeedEarlier(d, brief.level))
    return fail("the later ball needs no earlier one");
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
      DraftPiece roof =
          PieceKit::platform(d, "Ledge", cx, g.y1 + uniform(rng, 0.3f, 0.7f), uniform(rng, 0.7f, 1.2f), 0);
      if (roof.bounds.x0 < -2.9f || roof.bounds.x1 > 2.9f || roof.bounds.y1 > 3.1f || !d.isClear(roof.bounds, 0.1f))
        continue;
      bool clear = true;
      for (const auto& b : paths.balls) clear = clear && nearest(b, roof.bounds) > radius + 0.1f;
      if (!clear) continue;
      roof.optional = true;
      LevelDraft next = d;
      next.pieces.push_back(std::move(roof));
      if (!trace(next, level).won) continue;
      d = std::move(next);
      break;
    }
  }
}

void CandidateBuilder::addDecoys(LevelDraft& d, const TraceResult& paths, int count,
                                 const std::vector<std::string>& kinds, Rng& rng, int level) {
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
    // A decoy is a wrong way, never another glass to break.
    if (next.count("Glass") > d.count("Glass") || next.pieces.size() == before) continue;
    // Near the paths (so it catches a careless drop) but never on them.
    float closest = 1e9f;
    for (size_t p = before; p < next.pieces.size(); ++p)
      for (const auto& b : paths.balls) closest = std::min(closest, nearest(b, next.pieces[p].bounds));
    if (closest < radius + 0.3f || closest > 1.4f) continue;
    TraceResult t = trace(next, level);
    if (!t.won) continue;
    for (size_t p = before; p < next.pieces.size(); ++p) next.pieces[p].optional = true;
    d = std::move(next);
    ++added;
  }
}

}  // namespace glassfall::gen
