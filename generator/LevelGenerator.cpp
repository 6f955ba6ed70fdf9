#include "generator/LevelGenerator.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "generator/VarietyCheck.h"

namespace glassfall::gen {

using nlohmann::json;

namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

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
  return {{"level", level}, {"built", built}, {"tried", tried}, {"proven", proven}, {"rejected", rejected},
          {"traces", traces}, {"seconds", std::round(seconds * 10) / 10}, {"outcome", outcome}, {"cell", cell}};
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
  b.glassesPerBall = slot.band >= 2 && rng() % 2 ? 2 : 1;
  b.decoys = slot.teaching ? 0 : int(rng() % unsigned(slot.band + 1));
  b.ballSize = ch.ballSizeMin == ch.ballSizeMax ? ch.ballSizeMin : uniform(rng, ch.ballSizeMin, ch.ballSizeMax);
  b.ballSize = std::round(b.ballSize * 10) / 10;
  b.ballMass = ch.ballMass;
  b.faceGlasses = ch.faceGlasses;
  b.coverGlasses = slot.teaching && ch.gated;
  return b;
}

json LevelGenerator::levelFile(int level, const Candidate& c) {
  LevelSlot slot = ChapterPlan::slot(level);
  json file = c.draft.toJson(level, titleOf(slot));
  json drops = json::array();
  for (const auto& d : c.rating.solution) drops.push_back(dropToJson(d));
  file["solution"] = {{"drops", drops}, {"seconds", 10}};
  json windows = json::array();
  for (float w : c.rating.windows) windows.push_back(std::round(double(w) * 1000) / 1000);
  file["rating"] = {{"minBalls", c.rating.minBalls},
                    {"windows", windows},
                    {"winShare", std::round(c.rating.winShare * 1000) / 1000},
                    {"seedsWon", c.rating.seedsWon}};
  return file;
}

std::optional<Candidate> LevelGenerator::make(int level, const std::vector<json>& others,
                                              const std::map<std::string, int>& used, SlotStats& stats) {
  const double started = now();
  stats = {};
  stats.level = level;
  const LevelSlot slot = ChapterPlan::slot(level);
  const Chapter& ch = ChapterPlan::chapterOf(level);
  Rng rng(options_.seed * 1000003u + uint64_t(level));
  CandidateBuilder builder(tracer_);
  LevelArchive archive;

  std::vector<Layout> layouts;
  for (const auto& o : others) layouts.push_back(Layout::of(o));
  // A sample of the other levels for the drops-win-elsewhere check.
  std::vector<json> sample = others;
  std::shuffle(sample.begin(), sample.end(), rng);
  if (sample.size() > 20) sample.resize(20);
  WinTest wins = [this](const json& file, const std::vector<DraftDrop>& drops) { return prover_.wins(file, drops); };
  Solvable solvable = [&](const LevelDraft& d) { return prover_.rate(d.toJson(level, "gate"), options_.gateSeconds).minBalls > 0; };

  auto reject = [&] { ++stats.rejected; };
  while (now() - started < options_.slotSeconds && stats.proven < options_.wanted) {
    CandidateBrief brief = briefFor(slot, rng);
    LevelDraft draft;
    ++stats.built;
    if (!builder.build(brief, rng, draft)) continue;
    ++stats.tried;
    draft.numberOfBall = std::min(5, brief.balls + slot.spare);
    Layout layout = Layout::of(draft);
    if (std::any_of(layouts.begin(), layouts.end(), [&](const Layout& l) { return sameLayout(l, layout); })) {
      reject();
      continue;
    }
    Rating r = prover_.rate(draft.toJson(level, titleOf(slot)), options_.solveSeconds);
    if (r.minBalls == 0 || !r.robust || r.narrowestWindow() < windowFloor(slot)) {
      reject();
      continue;
    }
    // The chapter's piece is what wins it.
    if (ch.gated && std::none_of(ch.features.begin(), ch.features.end(), [&](const std::string& f) {
          return std::find(r.touchedKinds.begin(), r.touchedKinds.end(), f) != r.touchedKinds.end();
        })) {
      reject();
      continue;
    }
    draft.ballRequired = r.minBalls;
    draft.numberOfBall = std::clamp(r.minBalls + slot.spare, r.minBalls, 5);
    if (slot.teaching && ch.gated && !needsPieces(draft, ch.features, solvable)) {
      reject();
      continue;
    }
    if (crossWinShare(r.solution, sample, wins) > 0.05) {
      reject();
      continue;
    }
    r.difficulty = difficultyOf(r, glassCount(draft));
    Candidate c{draft, r, 0};
    c.quality = -std::abs(r.difficulty - (slot.band + 0.5)) + 0.2 * double(r.narrowestWindow());
    archive.offer(std::move(c));
    ++stats.proven;
  }
  stats.traces = builder.traces();
  stats.seconds = now() - started;
  const Candidate* best = archive.pick(slot.band, slot.balls, used);
  stats.outcome = best ? "written" : "none";
  if (!best) return std::nullopt;
  stats.cell = LevelArchive::keyOf(best->rating).describe();
  return *best;
}

}  // namespace glassfall::gen
