#include "solver/FairnessAudit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "solver/LevelLab.h"
#include "solver/ObjectUse.h"
#include "solver/SeedTally.h"
#include "solver/Solver.h"

namespace glassfall {

namespace {

using nlohmann::json;
using Drops = std::vector<Drop>;

std::string fixed(double v, int digits = 2) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

std::string dropsText(const Drops& drops) {
  std::string out;
  for (const Drop& d : drops) out += (out.empty() ? "" : ",") + dropText(d);
  return out;
}

// The recorded drops with every time-free drop let go `delay` after its ball is ready.
Drops releasedAt(const Drops& recorded, float delay) {
  Drops out = recorded;
  for (Drop& d : out)
    if (d.wait <= 0) d.wait = delay;
  return out;
}

// The delays a timed drop is tried at: its window's ends, its recorded wait and every kTimeStep
// between.
std::vector<float> timePoints(const TimeWindow& w, float recorded) {
  std::vector<float> out{w.from, w.to, recorded};
  for (int j = 1; w.from + float(j) * HumanRule::kTimeStep < w.to - 1e-3f; ++j)
    out.push_back(w.from + float(j) * HumanRule::kTimeStep);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](float a, float b) { return std::fabs(a - b) < 1e-3f; }), out.end());
  return out;
}

// The earlier drops of sequences of `balls` balls that might win a level often: none for one
// ball; more, a beam over the earlier balls (seed 1, the middle delay, ranked by glasses broken).
std::vector<Drops> shortcutPrefixes(LevelLab& lab, int balls, int jobs, const std::vector<float>& coarse) {
  std::vector<Drops> prefixes{{}};
  for (int depth = 1; depth < balls; ++depth) {
    std::vector<AttemptSpec> specs;
    for (const Drops& p : prefixes)
      for (float x : coarse) {
        AttemptSpec s;
        s.drops = p;
        s.drops.push_back({x, HumanRule::kMiddleDelay});
        specs.push_back(s);
      }
    const auto outcomes = lab.run(specs, jobs);
    std::vector<size_t> order;
    for (size_t i = 0; i < specs.size(); ++i)
      if (!outcomes[i].won) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return outcomes[a].broken > outcomes[b].broken; });
    std::vector<Drops> next;
    for (float spacing : {0.35f, 0.0f})
      for (size_t i : order) {
        if (next.size() >= 6) break;
        bool near = false;
        for (const Drops& n : next) {
          float dist = 0;
          for (size_t j = 0; j < n.size(); ++j) dist = std::max(dist, std::fabs(n[j].x - specs[i].drops[j].x));
          near = near || dist <= spacing;
        }
        if (!near) next.push_back(specs[i].drops);
      }
    prefixes = next;
  }
  return prefixes;
}

// Every prefix followed by every last x let go at `delay`.
void appendSequences(std::vector<Drops>& out, const std::vector<Drops>& prefixes, const std::vector<float>& last,
                     float delay) {
  for (const Drops& p : prefixes)
    for (float x : last) {
      Drops d = p;
      d.push_back({x, delay});
      out.push_back(d);
    }
}

// Drop sequences of `balls` balls that might win a level often: one ball, every x kFineStep
// apart; more, the beam's prefixes followed by every last x 0.1 apart. Asked in full at the ends
// and the middle of the delays; at the grid's other delays only those that win seed 1 (forked
// at the release from the same hold: a sequence that wins most seeds is seldom missed, and the
// whole grid costs a third more than its three delays, not four times as much).
std::vector<Drops> searchSequences(LevelLab& lab, int balls, int jobs) {
  const float reach = lab.reach();
  auto grid = [&](float step) {
    std::vector<float> xs;
    const int n = int(std::floor(reach / step + 1e-4f));
    for (int i = -n; i <= n; ++i) xs.push_back(float(i) * step);
    return xs;
  };
  const std::vector<float> coarse = grid(0.1f);
  const std::vector<Drops> prefixes = shortcutPrefixes(lab, balls, jobs, coarse);
  const std::vector<float> last = balls == 1 ? grid(HumanRule::kFineStep) : coarse;
  std::vector<Drops> out;
  const std::vector<float> full = HumanRule::shortcutDelays();
  for (float delay : full) appendSequences(out, prefixes, last, delay);
  std::vector<Drops> others;
  for (float delay : HumanRule::delays())
    if (std::none_of(full.begin(), full.end(), [&](float f) { return std::fabs(f - delay) < 1e-3f; }))
      appendSequences(others, prefixes, last, delay);
  std::vector<AttemptSpec> screen;
  for (const Drops& d : others) {
    AttemptSpec s;
    s.drops = d;
    screen.push_back(s);
  }
  const auto outcomes = lab.run(screen, jobs);
  for (size_t i = 0; i < others.size(); ++i)
    if (outcomes[i].won) out.push_back(others[i]);
  return out;
}

// The sequence among `sequences` that wins most often, if one wins kShortcutWins of the seeds.
OftenWon oftenWon(LevelLab& lab, const std::vector<Drops>& sequences, int jobs,
                  const std::function<void(long)>& onRound) {
  std::vector<SeedQuestion> qs;
  for (const Drops& d : sequences) qs.push_back({d, HumanRule::kShortcutWins});
  const auto answers = tallySeeds(lab, qs, HumanRule::kSeeds, jobs, onRound);
  int best = -1;
  for (size_t i = 0; i < answers.size(); ++i)
    if (answers[i].yes && (best < 0 || answers[i].wins > answers[size_t(best)].wins)) best = int(i);
  if (best < 0) return {"", 0};
  return {dropsText(sequences[size_t(best)]), answers[size_t(best)].wins};
}

}  // namespace

OftenWon oftenWonWith(LevelLab& lab, int balls, int jobs, const std::function<void(long)>& onRound) {
  return oftenWon(lab, searchSequences(lab, balls, jobs), jobs, onRound);
}

std::vector<TimeWindow> timeWindowsOf(const std::string& levelJson) {
  std::vector<TimeWindow> out;
  const json doc = json::parse(levelJson, nullptr, false);
  if (doc.is_discarded() || !doc.contains("rating") || !doc["rating"].contains("timeWindows")) return out;
  for (const json& w : doc["rating"]["timeWindows"])
    if (w.is_array() && w.size() == 2 && w[0].is_number() && w[1].is_number())
      out.push_back({w[0].get<float>(), w[1].get<float>()});
    else
      out.push_back({});
  return out;
}

std::string AuditReport::json() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["fair"] = fair();
  j["failures"] = failures;
  j["lostOnSeeds1to3"] = lostOnFirstSeeds;
  j["releases"] = {releasesTried - releasesFailed, releasesTried};
  j["windowPoints"] = {pointsTried - pointsFailed, pointsTried};
  j["finePointsFailed"] = finePointsFailed;
  if (!shortcut.empty()) j["shortcut"] = {{"drops", shortcut}, {"wins", shortcutWins}};
  if (!withoutPiece.empty()) j["withoutPiece"] = withoutPiece;
  if (!idleObjects.empty()) j["idleObjects"] = idleObjects;
  j["attempts"] = attempts;
  j["seconds"] = std::round(seconds * 10) / 10;
  return j.dump();
}

AuditReport auditLevel(const std::string& levelJson, const std::string& fileName, const AuditOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  AuditReport report;
  auto progress = [&](const std::string& phase) {
    return [&, phase](long attempts) {
      if (options.onProgress) options.onProgress(phase, report.attempts + attempts);
    };
  };
  auto finishPhase = [&](long attempts) { report.attempts += attempts; };
  const json doc = json::parse(levelJson, nullptr, false);
  std::vector<float> windows;
  if (!doc.is_discarded() && doc.contains("rating") && doc["rating"].contains("windows"))
    for (const json& w : doc["rating"]["windows"])
      if (w.is_number()) windows.push_back(w.get<float>());
  const std::vector<TimeWindow> timeWindows = timeWindowsOf(levelJson);
  int ballRequired = 1;
  {
    LevelLab lab(levelJson, fileName);
    report.level = lab.info().level;
    ballRequired = lab.info().ballRequired;
    Drops recorded;
    for (const AutoplayDrop& d : lab.info().solution) recorded.push_back({d.x, d.wait});
    if (windows.size() != recorded.size() && !options.objectsOnly)
      report.failures.push_back("the rating has no window for every recorded drop");

    // What each question is for.
    struct Purpose {
      enum Kind { Release, FirstSeeds, Point, FinePoint } kind;
      std::string what;
      float delay = 0;
    };
    std::vector<SeedQuestion> qs;
    std::vector<Purpose> why;
    auto ask = [&](const Drops& d, Purpose p) {
      qs.push_back({d, HumanRule::kWins});
      why.push_back(std::move(p));
    };
    bool anyTimed = false;
    for (size_t i = 0; i < recorded.size(); ++i) anyTimed = anyTimed || recorded[i].wait > 0;
    if (!recorded.empty() && !options.objectsOnly) {
      std::vector<float> delays = HumanRule::delays();
      delays.push_back(1.5f);  // one of the three quick figures
      bool anyTimeFree = false;
      for (const Drop& d : recorded) anyTimeFree = anyTimeFree || d.wait <= 0;
      if (!anyTimeFree) delays.clear();  // every drop keeps its own wait: its time window is tried instead
      for (float d : delays) {
        const bool quick = std::fabs(d - 1.5f) < 1e-3f || d == HumanRule::kFirstDelay || d == HumanRule::kLastDelay;
        ask(releasedAt(recorded, d), {quick && !anyTimed ? Purpose::FirstSeeds : Purpose::Release,
                                      "released " + fixed(d) + " s after the ball is ready", d});
      }
      for (size_t i = 0; i < recorded.size(); ++i) {
        if (recorded[i].wait <= 0) continue;
        if (i >= timeWindows.size() || !timeWindows[i].timed()) {
          report.failures.push_back("drop " + std::to_string(i + 1) +
                                    " is timed but the rating has no time window for it");
          continue;
        }
        const TimeWindow& w = timeWindows[i];
        if (w.to - w.from < HumanRule::kMinTimeWindow - 1e-3f)
          report.failures.push_back("drop " + std::to_string(i + 1) + "'s time window " + fixed(w.from) + "-" +
                                    fixed(w.to) + " s is narrower than " + fixed(HumanRule::kMinTimeWindow) + " s");
        for (float t : timePoints(w, recorded[i].wait)) {
          Drops d = releasedAt(recorded, HumanRule::kMiddleDelay);
          d[i].wait = t;
          const bool end = std::fabs(t - w.from) < 1e-3f || std::fabs(t - w.to) < 1e-3f;
          ask(d, {end ? Purpose::FirstSeeds : Purpose::Release,
                  "drop " + std::to_string(i + 1) + " released " + fixed(t) + " s after its ball is ready", t});
        }
      }
      // Every point of every window, 0.025 apart, and its ends, at the middle delay.
      const Drops middle = releasedAt(recorded, HumanRule::kMiddleDelay);
      for (size_t i = 0; i < std::min(windows.size(), recorded.size()); ++i) {
        const float half = windows[i] / 2;
        const int n = int(std::floor(half / HumanRule::kFineStep + 1e-3f));
        std::vector<std::pair<float, bool>> offsets;  // offset, on the 0.05 grid or an end
        for (int k = -n; k <= n; ++k)
          offsets.push_back({float(k) * HumanRule::kFineStep, k % 2 == 0 || k == n || k == -n});
        if (half - float(n) * HumanRule::kFineStep > 1e-3f)
          offsets.insert(offsets.end(), {{-half, true}, {half, true}});
        for (auto [off, coarse] : offsets) {
          Drops d = middle;
          d[i].x = recorded[i].x + off;
          ask(d, {coarse ? Purpose::Point : Purpose::FinePoint,
                  "drop " + std::to_string(i + 1) + " at x " + fixed(d[i].x, 3) + " (" + (off >= 0 ? "+" : "") +
                      fixed(off, 3) + " inside its window)",
                  HumanRule::kMiddleDelay});
        }
        // A window's ends let go at either end of the delays too: where a moving piece shifts
        // the path with the moment, its edges are what moves first.
        for (float delay : {HumanRule::kFirstDelay, HumanRule::kLastDelay})
          for (float off : {-half, half}) {
            Drops d = releasedAt(recorded, delay);
            d[i].x = recorded[i].x + off;
            ask(d, {Purpose::Point,
                    "drop " + std::to_string(i + 1) + " at x " + fixed(d[i].x, 3) + " (its window's " +
                        (off < 0 ? "left" : "right") + " end) released " + fixed(delay) + " s after the ball is ready",
                    delay});
          }
      }
    }
    const auto answers = tallySeeds(lab, qs, HumanRule::kSeeds, options.jobs, progress("releases and windows"));
    for (size_t q = 0; q < qs.size(); ++q) {
      const SeedAnswer& a = answers[q];
      const Purpose& p = why[q];
      const bool release = p.kind == Purpose::Release || p.kind == Purpose::FirstSeeds;
      if (p.kind == Purpose::FirstSeeds && a.lostOnSeeds(1, 3)) report.lostOnFirstSeeds.push_back(p.delay);
      if (release) ++report.releasesTried;
      if (p.kind == Purpose::Point) ++report.pointsTried;
      if (a.yes) continue;
      if (release) ++report.releasesFailed;
      if (p.kind == Purpose::Point) ++report.pointsFailed;
      if (p.kind == Purpose::FinePoint) ++report.finePointsFailed;
      report.failures.push_back(p.what + ": won " + std::to_string(a.wins) + " of " + std::to_string(a.played) +
                                " seeds");
    }
    finishPhase(lab.attemptsRun());

    if (ballRequired > 1 && !options.objectsOnly) {
      const long before = lab.attemptsRun();
      auto [drops, wins] = oftenWonWith(lab, ballRequired - 1, options.jobs, progress("a ball fewer"));
      if (!drops.empty()) {
        report.shortcut = drops;
        report.shortcutWins = wins;
        report.failures.push_back("won with " + std::to_string(ballRequired - 1) + " ball" +
                                  (ballRequired == 2 ? "" : "s") + " of the " + std::to_string(ballRequired) +
                                  " required: " + drops + " wins " + std::to_string(wins) + " of 20 seeds or more");
      }
      finishPhase(lab.attemptsRun() - before);
    }

    const long before = lab.attemptsRun();
    for (const ObjectUse& u : objectUse(lab, levelJson, recorded, options.jobs)) {
      if (u.earnsPlace()) continue;
      report.idleObjects.push_back(u.name);
      report.failures.push_back(u.name + " does not earn its place: the winning balls touch it on " +
                                std::to_string(u.wonTouched) + " of " + std::to_string(u.won) + " seeds and " +
                                std::to_string(u.lostTouched) + " of " + std::to_string(u.lost) +
                                " losing random tries hit it");
    }
    finishPhase(lab.attemptsRun() - before);
  }
  if (!options.withoutPiece.empty()) {
    LevelLab bare(options.withoutPiece, fileName + " (its piece taken out)");
    auto [drops, wins] = oftenWonWith(bare, ballRequired, options.jobs, progress("without its piece"));
    if (!drops.empty()) {
      report.withoutPiece = drops;
      report.failures.push_back("won with its chapter's piece taken out: " + drops + " wins " + std::to_string(wins) +
                                " of 20 seeds or more");
    }
    finishPhase(bare.attemptsRun());
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return report;
}

}  // namespace glassfall
