#include "generator/LevelGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "generator/PieceKit.h"
#include "generator/SetMeasures.h"
#include "generator/VarietyCheck.h"
#include "solver/Solver.h"

namespace glassfall::gen {

using nlohmann::json;

namespace {

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::string titleOf(const LevelSlot& slot) {
  return ChapterPlan::chapterOf(slot.level).title + " " + std::to_string(slot.position + 1);
}

int glassCount(const LevelDraft& d) { return d.count("Glass"); }

// Narrowest window a level may have: wide for the first chapter, and the rare narrow one only at
// a chapter's two peaks (one level in ten).
float windowFloor(const LevelSlot& slot) {
  if (slot.level <= 20) return 0.6f;
  return slot.position == 9 || slot.position == 19 ? 0.16f : 0.3f;
}

}  // namespace

json SlotStats::json() const {
  return {{"level", level},
          {"built", built},
          {"tried", tried},
          {"solved", solved},
          {"proven", proven},
          {"rejected", rejected},
          {"traces", traces},
          {"solverAttempts", solverAttempts},
          {"solverSeconds", std::round(solverSeconds)},
          {"seconds", std::round(seconds * 10) / 10},
          {"outcome", outcome},
          {"cell", cell},
          {"rejections", rejections}};
}

LevelGenerator::LevelGenerator(BallTracer& tracer, Prover& prover, GeneratorOptions options)
    : tracer_(tracer), prover_(prover), options_(options) {}

CandidateBrief LevelGenerator::briefFor(const LevelSlot& slot, Rng& rng) {
  const Chapter& ch = ChapterPlan::chapterOf(slot.level);
  CandidateBrief b;
  b.level = slot.level;
  b.balls = slot.balls;
  b.features = ch.features;
  // Start each try at a different feature, so combination chapters mix their order.
  std::rotate(b.features.begin(), b.features.begin() + long(rng() % b.features.size()), b.features.end());
  b.extras = ch.extras;
  for (size_t f = size_t(b.balls); f < b.features.size() && b.shown.size() < 2; ++f) b.shown.push_back(b.features[f]);
  // Past the first teaching level, most balls set one of the chapter's structures going instead
  // of meeting its piece alone; and a later ball often uses what the one before it changed.
  if (!ch.chains.empty() || !ch.followUps.empty()) {
    std::vector<std::string> perBall;
    for (int i = 0; i < b.balls; ++i) perBall.push_back(b.features[size_t(i) % b.features.size()]);
    if (slot.position > 0 && !ch.chains.empty())
      for (auto& f : perBall)
        if (rng() % 10 < 6) f = ch.chains[rng() % ch.chains.size()];
    if (!ch.followUps.empty() && b.balls >= 2 && rng() % 10 < 7) {
      perBall.back() = ch.followUps[rng() % ch.followUps.size()];
      // Going the earlier ball's way again is worth it only once that ball changed something.
      if (perBall.back() == "Again" && !ch.chains.empty())
        perBall[perBall.size() - 2] = ch.chains[rng() % ch.chains.size()];
      b.laterNeedsEarlier = true;
    }
    b.features = perBall;
  }
  b.glassesPerBall = slot.band >= 2 && rng() % 2 ? 2 : 1;
  // From the second chapter on every level past its teaching ones has a wrong way that looks
  // right: a piece of the chapter's own kind, or one of its extras, near the way that wins.
  b.decoys = slot.teaching ? 0 : int(rng() % unsigned(slot.band + 1)) + (slot.chapter >= 2 ? 1 : 0);
  for (const auto& f : ch.features)
    if (const PieceKind* k = PieceKinds::find(f); k && k->maker && !k->reusesEarlier) b.decoyKinds.push_back(f);
  for (const auto& e : ch.extras) b.decoyKinds.push_back(e);
  b.ballSize = ch.ballSizeMin == ch.ballSizeMax ? ch.ballSizeMin : uniform(rng, ch.ballSizeMin, ch.ballSizeMax);
  b.ballSize = std::round(b.ballSize * 10) / 10;
  b.ballMass = ch.ballMass;
  b.faceGlasses = ch.faceGlasses;
  // A teaching level roofs its glasses so that only its piece reaches them; from the second
  // chapter on, half the others do too, so that the drop straight onto a glass, the one that
  // looks right, meets the roof instead.
  b.coverGlasses = (slot.teaching && ch.gated) || (slot.chapter >= 2 && rng() % 2 == 0);
  return b;
}

json LevelGenerator::levelFile(int level, const Candidate& c) {
  LevelSlot slot = ChapterPlan::slot(level);  // the title only
  json file = c.draft.toJson(level, titleOf(slot));
  json drops = json::array();
  for (const auto& d : c.rating.solution) drops.push_back(dropToJson(d));
  file["solution"] = {{"drops", drops}, {"seconds", 10}};
  json windows = json::array();
  for (float w : c.rating.windows) windows.push_back(std::round(double(w) * 1000) / 1000);
  file["rating"] = {{"minBalls", c.rating.minBalls},
                    {"windows", windows},
                    {"winShare", std::round(c.rating.winShare * 1000) / 1000},
                    {"seedsWon", c.rating.seedsWon},
                    {"releaseDelays",
                     {std::round(double(HumanRule::kFirstDelay) * 100) / 100,
                      std::round(double(HumanRule::kLastDelay) * 100) / 100}}};
  if (std::any_of(c.rating.timeWindows.begin(), c.rating.timeWindows.end(),
                  [](const auto& t) { return t.first >= 0; })) {
    json tw = json::array();
    auto written = [](float v) { return std::round(double(v) * 1000) / 1000; };
    for (const auto& [from, to] : c.rating.timeWindows)
      tw.push_back(from >= 0 ? json::array({written(from), written(to)}) : json());
    file["rating"]["timeWindows"] = tw;
  }
  return file;
}

std::optional<Candidate> LevelGenerator::make(int level, const std::vector<json>& others,
                                              const std::map<std::string, int>& used, SlotStats& stats) {
  const double started = now();
  stats = {};
  stats.level = level;
  const LevelSlot slot = ChapterPlan::slot(level, fruitless_);
  const Chapter& ch = ChapterPlan::chapterOf(level);
  Rng rng(options_.seed * 1000003u + uint64_t(level) + uint64_t(attempt_) * 7777u);
  CandidateBuilder builder(tracer_);
  LevelArchive archive;

  std::vector<Layout> layouts;
  for (const auto& o : others) layouts.push_back(Layout::of(o));
  // A sample of the other levels for the drops-win-elsewhere check.
  // Levels 1 to 10 teach the drop itself and are open on purpose: the others stand for the set.
  std::vector<json> sample;
  for (const auto& o : others)
    if (o.value("level", 0) > 10) sample.push_back(o);
  std::shuffle(sample.begin(), sample.end(), rng);
  if (sample.size() > 20) sample.resize(20);
  // The most open levels first: a candidate whose drops win too many is turned down sooner.
  auto shareOf = [](const json& o) { return o.contains("rating") ? o["rating"].value("winShare", 0.0) : 0.0; };
  std::stable_sort(sample.begin(), sample.end(), [&](const json& a, const json& b) { return shareOf(a) > shareOf(b); });
  WinTest wins = [this](const json& file, const std::vector<DraftDrop>& drops) { return prover_.wins(file, drops); };

  // At most two of the twenty. Many levels are won by a good share of all drops (the gentle ones
  // at a chapter's start most of all), so any drop wins one of twenty now and then; one in twenty
  // would turn down most candidates that are fine.
  // A chapter that teaches a pair drops a ball for each piece, and two drops have twice the
  // chance of a one-ball level's open spot: at most four of the twenty there.
  // And never fewer than a random drop would win there: while the other levels are open (a third
  // of all drops win many of them) any drop wins several, and the test would turn down every
  // candidate for what the others are.
  double expected = 0;
  for (const auto& o : sample) expected += shareOf(o);
  const double allowedWins = std::max(slot.teaching && slot.balls > 1 ? 4.0 : 2.0, std::ceil(1.2 * expected));
  auto reject = [&](const char* why) {
    ++stats.rejected;
    ++stats.rejections[why];
  };
  std::vector<std::string> gateKinds;
  for (const auto& f : ch.features) gateKinds.push_back(touchKindOf(f));
  // Rounds of two parts, until a candidate is proven or the slot's time is up.
  std::optional<Candidate> chosen;
  while (!chosen && now() - started < options_.slotSeconds) {
    // First the cheap part, in the tracer alone: candidates whose own drops win, also moved a
    // little, that copy no other level and whose drops win no other level. Each is filed in the
    // archive under a first guess of its band.
    archive = LevelArchive();
    // A choice of candidates is worth a little waiting, not the whole screening time: once one is
    // in hand the screen goes on only while the round is young.
    const double screenUntil = std::min(now() + options_.slotSeconds * 0.3, started + options_.slotSeconds);
    const double choiceUntil = now() + options_.slotSeconds * 0.1;
    // Enough for a round: `wanted` cells, or twice as many candidates (the same cell, in a
    // chapter of one piece).
    int offered = 0;
    while (now() < screenUntil && int(archive.size()) < options_.wanted && offered < 2 * options_.wanted &&
           (archive.size() == 0 || now() < choiceUntil)) {
      CandidateBrief brief = briefFor(slot, rng);
      LevelDraft draft;
      ++stats.built;
      if (!builder.build(brief, rng, draft)) continue;
      ++stats.tried;
      draft.numberOfBall = std::min(5, brief.balls + slot.spare);
      Layout layout = Layout::of(draft);
      // Nor another level again, moved or mirrored.
      if (std::any_of(layouts.begin(), layouts.end(),
                      [&](const Layout& l) { return layoutDistance(l, layout) < kNearCopyDistance; })) {
        reject("near copy");
        continue;
      }
      if (wonByATap(draft, level)) {
        reject("won by a tap");
        continue;
      }
      std::optional<Rating> guess = screen(draft, level);
      if (!guess) {
        reject("fragile drops");
        continue;
      }
      if (slot.teaching && ch.gated) {
        LevelDraft bare = draft;
        for (const auto& k : gateKinds) bare = bare.without(k);
        if (tracer_.run(bare, level).won) {
          reject("open without its piece");
          continue;
        }
      }
      if (const double ceiling = ChapterPlan::shareCeiling(slot);
          ceiling < 1 && roughWinShare(draft, level) > ceiling + 0.15) {
        reject("too open for its place");
        continue;
      }
      if (winsMoreThan(draft.drops, sample, wins, allowedWins)) {
        reject("drops win elsewhere");
        continue;
      }
      Candidate c{draft, *guess, 0};
      // Near the band the slot wants; better still when it is won through a chain and its pieces
      // fill the screen from top to bottom.
      c.quality = -std::abs(guess->difficulty - (slot.band + 0.5)) + (guess->chain ? 0.5 : 0) +
                  (brief.laterNeedsEarlier ? 0.5 : 0) +
                  (SetMeasures::usesWholeScreen(draft.toJson(level, "screen")) ? 0.3 : 0);
      archive.offer(std::move(c));
      ++offered;
    }

    // Then the solver, on the most fitting candidates first, until one is proven.
    std::vector<Candidate> order = archive.ranked(slot.band, slot.balls, used);
    if (order.empty()) break;  // the screen found nothing in all its time: another round would not either
    for (Candidate& c : order) {
      if (chosen || now() - started > options_.slotSeconds) break;
      LevelDraft& draft = c.draft;
      Rating r = prover_.rate(draft.toJson(level, titleOf(slot)), options_.solveSeconds);
      ++stats.solved;
      stats.solverAttempts += r.attempts;
      stats.solverSeconds += r.solveSeconds;
      // The balls stay those the rating was made with (its share of random drops counts them).
      if (r.minBalls > 0) draft.ballRequired = r.minBalls;
      ProofContext context{slot, &draft, &sample, allowedWins, options_.gateSeconds};
      if (std::optional<std::string> why = firstFailedGate(context, r)) {
        reject(why->c_str());
        continue;
      }
      r.difficulty = difficultyOf(r, glassCount(draft));
      c.rating = r;
      ++stats.proven;
      chosen = c;
    }
  }
  stats.traces = builder.traces();
  stats.seconds = now() - started;
  stats.outcome = chosen ? "written" : "none";
  if (chosen) stats.cell = LevelArchive::keyOf(chosen->rating).describe();
  return chosen;
}

std::vector<ProofGate> LevelGenerator::proofGates(const ProofContext& c) {
  const LevelSlot& slot = c.slot;
  const Chapter& ch = ChapterPlan::chapterOf(slot.level);
  std::vector<std::string> kinds;
  for (const auto& f : ch.features) kinds.push_back(touchKindOf(f));
  return {
      {"solver out of time", [](const Rating& r) { return r.robust || !r.outOfTime; }},
      {"no robust win", [](const Rating& r) { return r.minBalls > 0 && r.robust; }},
      {"won with a ball fewer", [](const Rating& r) { return !r.fewerBallsWin; }},
      {"narrow window", [&slot](const Rating& r) { return r.narrowestWindow() >= windowFloor(slot); }},
      // The chapter's piece is what wins it.
      {"misses its piece",
       [&ch, kinds](const Rating& r) {
         return !ch.gated || std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) {
           return std::find(r.touchedKinds.begin(), r.touchedKinds.end(), k) != r.touchedKinds.end();
         });
       }},
      // Every object is on the winning path, or a decoy that losing tries meet.
      {"an object does nothing", [](const Rating& r) { return r.idleObjects.empty(); }},
      // Half the seeds won without its piece would teach nothing.
      {"open without its piece",
       [this, &c, &ch, kinds](const Rating& r) {
         if (!c.slot.teaching || !ch.gated) return true;
         Solvable solvable = [&](const LevelDraft& d) {
           return prover_.wonOften(d.toJson(c.slot.level, "gate"), std::max(1, r.minBalls));
         };
         return needsPieces(*c.draft, kinds, solvable);
       }},
      // What the balls set going wins it: held still, the solution loses.
      {"won without its chain",
       [this, &c](const Rating& r) {
         if (!c.draft || !c.draft->hasChain()) return true;
         std::vector<DraftDrop> asPlayed = r.solution;
         for (DraftDrop& d : asPlayed)
           if (d.wait <= 0) d.wait = HumanRule::kMiddleDelay;
         return !prover_.wins(c.draft->pinned().toJson(c.slot.level, "pinned"), asPlayed);
       }},
      {"too open for its place", [&slot](const Rating& r) { return r.winShare <= ChapterPlan::shareCeiling(slot); }},
      {"solution wins elsewhere",
       [this, &c](const Rating& r) {
         WinTest wins = [this](const nlohmann::json& file, const std::vector<DraftDrop>& drops) {
           return prover_.wins(file, drops);
         };
         return !c.sample || !winsMoreThan(r.solution, *c.sample, wins, c.allowedWins);
       }},
  };
}

std::optional<std::string> LevelGenerator::firstFailedGate(const ProofContext& context, const Rating& r) {
  for (const ProofGate& gate : proofGates(context))
    if (!gate.passes(r)) return gate.why;
  return std::nullopt;
}

double LevelGenerator::roughWinShare(const LevelDraft& draft, int level) {
  // Sixteen random sequences on one seed: rough, but it tells a wide-open level from a fair one
  // before the solver spends minutes proving it.
  Rng rng(uint64_t(level) * 7919u);
  int won = 0;
  constexpr int kTries = 16;
  for (int t = 0; t < kTries; ++t) {
    LevelDraft tried = draft;
    tried.drops.clear();
    for (int b = 0; b < draft.numberOfBall; ++b) tried.drops.push_back({uniform(rng, -kDropLimit, kDropLimit), 0});
    won += tracer_.run(tried, level).won;
  }
  return double(won) / kTries;
}

bool LevelGenerator::wonByATap(const LevelDraft& draft, int level) {
  LevelDraft tap = draft;
  for (auto& d : tap.drops) d.x = 0;
  return tracer_.run(tap, level).won;
}

std::optional<Rating> LevelGenerator::screen(LevelDraft& draft, int level) {
  if (!tracer_.run(draft, level).won) return std::nullopt;
  // Each drop's run of winning x on a 0.1 grid out to 0.3 either way (the others held): at least
  // 0.3 wide, or the solver would turn it down anyway. The drop moves to the run's centre.
  double tight = 0;
  for (size_t i = 0; i < draft.drops.size(); ++i) {
    const float x0 = draft.drops[i].x;
    std::vector<bool> won;
    for (int k = -3; k <= 3; ++k) {
      if (k == 0) {
        won.push_back(true);
        continue;
      }
      LevelDraft moved = draft;
      moved.drops[i].x = std::clamp(x0 + 0.1f * float(k), -kDropLimit, kDropLimit);
      won.push_back(tracer_.run(moved, level).won);
    }
    int lo = 3, hi = 3;
    while (lo > 0 && won[size_t(lo - 1)]) --lo;
    while (hi < 6 && won[size_t(hi + 1)]) ++hi;
    if (hi - lo < 3) return std::nullopt;  // narrower than 0.3
    draft.drops[i].x = std::clamp(x0 + 0.1f * float(lo + hi - 6) / 2, -kDropLimit, kDropLimit);
    tight += 0.25 * double(6 - (hi - lo));
  }
  // The wine and the shards differ from seed to seed; a win on a few of them is worth solving.
  TraceResult t = tracer_.run(draft, level);
  if (!t.won) return std::nullopt;
  for (uint64_t seed : {2, 3, 4})
    if (!tracer_.run(draft.toJson(level, "screen"), draft.drops, 5.0, seed).won) return std::nullopt;
  Rating r;
  r.minBalls = int(draft.drops.size());
  r.solution = draft.drops;
  r.touchedKinds = t.touchedKinds();
  r.chain = t.brokeThroughAChain();
  // A first guess, before the solver's rating: more balls, glasses, decoys and tight drops.
  r.difficulty = std::clamp(0.8 * (r.minBalls - 1) + 0.3 * std::max(0, glassCount(draft) - r.minBalls) +
                                0.35 * double(draft.count("Ledge") + draft.count("Ramp")) / 2 + tight,
                            0.0, 5.0);
  return r;
}

}  // namespace glassfall::gen
