#include "solver/Solver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "solver/FairnessAudit.h"
#include "solver/LevelLab.h"
#include "solver/ObjectUse.h"
#include "solver/SeedTally.h"

namespace glassfall {

namespace {

using Clock = std::chrono::steady_clock;
using Drops = std::vector<Drop>;

float round2(float v) { return std::round(v * 100.0f) / 100.0f; }

// The state of one solve: the lab, the clock, the attempt count and the progress bar.
class Search {
 public:
  Search(LevelLab& lab, const SolveOptions& options)
      : lab_(lab), options_(options), started_(Clock::now()), bar_(options.progress && ::isatty(2)) {
    lab_.onProgress = [this](size_t done, size_t total) { draw(done, total); };
  }
  ~Search() {
    lab_.onProgress = nullptr;
    if (bar_) std::fprintf(stderr, "\r%78s\r", "");
  }

  double elapsed() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }
  bool outOfTime() const { return elapsed() > options_.budgetSeconds; }
  long attempts() const { return attempts_; }
  int jobs() const { return options_.jobs > 0 ? options_.jobs : LevelLab::cores(); }
  float reach() const { return lab_.reach(); }
  int balls() const { return lab_.info().numberOfBall; }
  void phase(std::string name) { phase_ = std::move(name); }

  LevelLab& lab() { return lab_; }
  const SolveOptions& options() const { return options_; }
  // Attempts played through tallySeeds.
  void counted(const std::vector<SeedAnswer>& answers) {
    for (const SeedAnswer& a : answers) attempts_ += a.played;
  }

  std::vector<AttemptOutcome> run(const std::vector<AttemptSpec>& specs) {
    attempts_ += long(specs.size());
    return lab_.run(specs, options_.jobs);
  }

  // x from -reach to +reach, `step` apart, symmetric about 0.
  std::vector<float> grid(float step) const {
    std::vector<float> xs;
    int n = int(std::floor(reach() / step));
    for (int i = -n; i <= n; ++i) xs.push_back(float(i) * step);
    return xs;
  }

 private:
  void draw(size_t done, size_t total) {
    if (!bar_) return;
    const int width = 30;
    int filled = total ? int(double(done) / double(total) * width) : width;
    std::fprintf(stderr, "\r[%-*s] %-28s %6ld attempts %5.0f s", width, std::string(size_t(filled), '#').c_str(),
                 phase_.c_str(), attempts_ - long(total - done), elapsed());
    std::fflush(stderr);
  }

  LevelLab& lab_;
  const SolveOptions& options_;
  Clock::time_point started_;
  bool bar_;
  long attempts_ = 0;
  std::string phase_;
};

// A drop without a wait of its own (time-free) is let go as a player does, at the middle delay.
Drops released(const Drops& drops, float delay = HumanRule::kMiddleDelay) {
  Drops out = drops;
  for (Drop& d : out)
    if (d.wait <= 0) d.wait = delay;
  return out;
}

AttemptSpec spec(const Drops& drops, uint64_t seed, int memoryMB = 0) {
  AttemptSpec s;
  s.drops = released(drops);
  s.seed = seed;
  s.memoryMB = memoryMB;
  return s;
}

// Wins of `drops` on seeds 1..seeds.
int winsOf(Search& search, const Drops& drops, int seeds) {
  std::vector<AttemptSpec> specs;
  for (int s = 1; s <= seeds; ++s) specs.push_back(spec(drops, uint64_t(s)));
  int wins = 0;
  for (const AttemptOutcome& o : search.run(specs)) wins += o.won;
  return wins;
}

// Whether `drops` wins on at least `need` of seeds 1..seeds (with the wine of a phone of
// `memoryMB`; 0: the rated one), `known` of the seeds before `first` being already won: the seeds are played from `first` on in rounds, and no further once
// the answer is certain, so a loser costs a few attempts and the answer is the one every seed
// would give.
bool winsAtLeast(Search& search, const Drops& drops, int need, int seeds, int first = 1, int known = 0,
                 int memoryMB = 0) {
  int wins = known;
  for (int next = first; next <= seeds;) {
    const int lossesLeft = (seeds - need) - ((next - 1) - wins);
    if (lossesLeft < 0) return false;
    if (wins >= need) return true;
    // Enough seeds to keep every worker busy, and no more than may still be lost.
    const int round = std::min(seeds - next + 1, std::max(search.jobs(), lossesLeft + 1));
    std::vector<AttemptSpec> specs;
    for (int s = next; s < next + round; ++s) specs.push_back(spec(drops, uint64_t(s), memoryMB));
    for (const AttemptOutcome& o : search.run(specs)) wins += o.won;
    next += round;
  }
  return wins >= need;
}

// Every prefix of the beam followed by every x, on seed 1.
std::vector<AttemptSpec> extended(const std::vector<Drops>& beam, const std::vector<float>& xs) {
  std::vector<AttemptSpec> specs;
  for (const Drops& prefix : beam)
    for (float x : xs) {
      Drops d = prefix;
      d.push_back({x, 0});
      specs.push_back(spec(d, 1));
    }
  return specs;
}

constexpr int kScreenSeeds = 4;  // a point of a window wins on at least 3 of these
constexpr int kScreenWins = 3;
constexpr float kScanStep = 0.1f, kScanSpan = 1.5f;

struct Window {
  float lo = 0, hi = 0;  // offsets from the drop's x
  float width() const { return hi - lo; }
};

// Each drop's window with the others fixed: the run of x around it that wins on the screening
// seeds, found on a 0.1 grid out to 1.5 either way, then refined by halving to 0.025.
std::vector<Window> windowsOf(Search& search, const Drops& drops) {
  const size_t k = drops.size();
  const float reach = search.reach();
  // Offsets to try per drop and side: the grid, clipped where the drag stops.
  auto offsetsFor = [&](size_t i, int side) {
    std::vector<float> out;
    for (float d = kScanStep; d <= kScanSpan + 1e-4f; d += kScanStep) {
      float x = drops[i].x + float(side) * d;
      if (std::fabs(x) > reach + 1e-4f) break;
      out.push_back(float(side) * d);
    }
    return out;
  };
  auto screen = [&](const std::vector<std::pair<size_t, float>>& points) {
    std::vector<AttemptSpec> specs;
    for (auto [i, off] : points)
      for (int s = 1; s <= kScreenSeeds; ++s) {
        Drops moved = drops;
        moved[i].x += off;
        specs.push_back(spec(moved, uint64_t(s)));
      }
    auto outcomes = search.run(specs);
    std::vector<bool> wins;
    for (size_t p = 0; p < points.size(); ++p) {
      int w = 0;
      for (int s = 0; s < kScreenSeeds; ++s) w += outcomes[p * kScreenSeeds + size_t(s)].won;
      wins.push_back(w >= kScreenWins);
    }
    return wins;
  };
  std::vector<std::pair<size_t, float>> points;
  for (size_t i = 0; i < k; ++i)
    for (int side : {-1, 1})
      for (float off : offsetsFor(i, side)) points.push_back({i, off});
  std::vector<bool> won = screen(points);
  // Per drop and side: the last winning offset before the first loss, and that loss.
  struct Edge {
    float in = 0, out = 0;
    bool open = false;  // reached the end of the scan (or the screen edge) still winning
  };
  std::vector<Edge> edges(k * 2);
  size_t p = 0;
  for (size_t i = 0; i < k; ++i)
    for (int side : {-1, 1}) {
      Edge& e = edges[i * 2 + (side > 0)];
      bool broken = false;
      for (float off : offsetsFor(i, side)) {
        if (!broken && won[p])
          e.in = off;
        else if (!broken) {
          e.out = off;
          broken = true;
        }
        ++p;
      }
      e.open = !broken;
    }
  for (int round = 0; round < 2; ++round) {
    std::vector<std::pair<size_t, float>> mids;
    std::vector<size_t> which;
    for (size_t e = 0; e < edges.size(); ++e)
      if (!edges[e].open) {
        mids.push_back({e / 2, (edges[e].in + edges[e].out) / 2});
        which.push_back(e);
      }
    if (mids.empty()) break;
    std::vector<bool> w = screen(mids);
    for (size_t m = 0; m < mids.size(); ++m) (w[m] ? edges[which[m]].in : edges[which[m]].out) = mids[m].second;
  }
  std::vector<Window> windows(k);
  for (size_t i = 0; i < k; ++i) windows[i] = {edges[i * 2].in, edges[i * 2 + 1].in};
  return windows;
}

struct Verdict {
  bool robust = false;
  Drops drops;
  std::vector<float> windows;
  std::vector<float> spans;             // each drop's winning stretch on seed 1, as found before the proof
  std::vector<TimeWindow> timeWindows;  // per drop; untimed for a time-free one
  int seedsWon = 0;
  float score() const { return windows.empty() ? 0 : *std::min_element(windows.begin(), windows.end()); }
};

// The run of waits around a timed drop's `t` that wins on `edgeNeed` of the seeds, its points
// kTimeStep apart (finer than the delay grid, as a window's points are finer than the search's),
// within the delays a player takes; untimed when t itself fails.
TimeWindow timeWindowOf(Search& search, const Drops& drops, size_t i, int seeds, int need) {
  const float t = drops[i].wait;
  std::vector<float> points{t};
  for (int j = 1; t - float(j) * HumanRule::kTimeStep >= HumanRule::kFirstDelay - 1e-3f; ++j)
    points.insert(points.begin(), t - float(j) * HumanRule::kTimeStep);
  for (int j = 1; t + float(j) * HumanRule::kTimeStep <= HumanRule::kLastDelay + 1e-3f; ++j)
    points.push_back(t + float(j) * HumanRule::kTimeStep);
  std::vector<SeedQuestion> qs;
  for (float d : points) {
    Drops moved = released(drops);
    moved[i].wait = d;
    qs.push_back({moved, need});
  }
  const auto answers = tallySeeds(search.lab(), qs, seeds, search.options().jobs);
  search.counted(answers);
  const size_t at = size_t(std::find(points.begin(), points.end(), t) - points.begin());
  if (!answers[at].yes) return {};
  size_t lo = at, hi = at;
  while (lo > 0 && answers[lo - 1].yes) --lo;
  while (hi + 1 < points.size() && answers[hi + 1].yes) ++hi;
  return {std::round(points[lo] * 1000.0f) / 1000.0f, std::round(points[hi] * 1000.0f) / 1000.0f};
}

// Moves every drop to the centre of its window (twice, as the windows depend on each other;
// unless `centre` is false), then proves the win by the human rule: the drops win let go at every
// delay of the rule (a timed drop at its wait: its time window is proven around it instead),
// 19 of 20 at the middle delay; every point of each window, 0.025 apart, and its ends win 18 of
// 20, the ends let go at the first and last delays too; so does the centre with a small phone's
// wine. A window with a point that fails is
// narrowed to the points inside it that held. The windows are proven as they are written (a
// whole number of steps either side), so a replay of the level file plays the very points proven.
Verdict verify(Search& search, Drops drops, int seeds, bool centre = true) {
  Verdict v;
  std::vector<Window> windows;
  for (int pass = 0; pass < 2 && centre; ++pass) {
    windows = windowsOf(search, drops);
    for (size_t i = 0; i < drops.size(); ++i) drops[i].x = round2(drops[i].x + (windows[i].lo + windows[i].hi) / 2);
  }
  windows = windowsOf(search, drops);
  v.drops = drops;
  const int centreNeed = int(std::ceil(seeds * double(RobustRule::kCentreWins) / RobustRule::kSeeds));
  const int edgeNeed = int(std::ceil(seeds * double(RobustRule::kEdgeWins) / RobustRule::kSeeds));
  const float step = HumanRule::kFineStep;
  std::vector<int> halfSteps;  // each window's half, in steps
  for (const Window& w : windows) {
    v.spans.push_back(w.hi - w.lo);
    halfSteps.push_back(int(std::floor(std::min(-w.lo, w.hi) / step + 1e-3f)));
  }
  auto widthOf = [&](int half) { return std::round(float(2 * half) * step * 100.0f) / 100.0f; };
  for (int h : halfSteps) v.windows.push_back(widthOf(h));
  v.timeWindows.assign(drops.size(), TimeWindow{});
  v.seedsWon = winsOf(search, drops, seeds);
  if (v.seedsWon < centreNeed) return v;

  struct Point {
    size_t drop;
    int offset;  // in steps; the release questions have none
  };
  std::vector<SeedQuestion> qs;
  std::vector<Point> what;
  const bool anyTimeFree = std::any_of(drops.begin(), drops.end(), [](const Drop& d) { return d.wait <= 0; });
  for (float d : HumanRule::delays()) {
    if (!anyTimeFree) break;                                       // every drop keeps its own wait
    if (std::fabs(d - HumanRule::kMiddleDelay) < 1e-3f) continue;  // the centre's own proof
    qs.push_back({released(drops, d), edgeNeed});
    what.push_back({drops.size(), 0});
  }
  qs.push_back({released(drops), edgeNeed, LevelLab::kSmallPhoneMemoryMB});
  what.push_back({drops.size(), 0});
  for (size_t i = 0; i < drops.size(); ++i)
    for (int k = -halfSteps[i]; k <= halfSteps[i]; ++k) {
      if (k == 0) continue;
      Drops moved = released(drops);
      moved[i].x = drops[i].x + float(k) * step;
      qs.push_back({moved, edgeNeed});
      what.push_back({i, k});
    }
  const auto answers = tallySeeds(search.lab(), qs, seeds, search.options().jobs);
  search.counted(answers);
  for (size_t q = 0; q < qs.size(); ++q) {
    if (answers[q].yes) continue;
    if (what[q].drop == drops.size()) return v;  // a release or the small phone's wine lost
    // The window shrinks to the points nearer the centre than this one.
    int& half = halfSteps[what[q].drop];
    half = std::min(half, std::abs(what[q].offset) - 1);
  }
  // A window's ends let go at either end of the delays too (where a moving piece shifts the path
  // with the moment, the edges move first): an end that loses there narrows its window by a
  // step, and the new end is asked in turn.
  for (bool open = true; open;) {
    open = false;
    std::vector<SeedQuestion> ends;
    std::vector<size_t> of;
    for (size_t i = 0; i < drops.size(); ++i) {
      if (halfSteps[i] <= 0) continue;
      for (float delay : {HumanRule::kFirstDelay, HumanRule::kLastDelay})
        for (int side : {-1, 1}) {
          Drops moved = released(drops, delay);
          moved[i].x = drops[i].x + float(side * halfSteps[i]) * step;
          ends.push_back({moved, edgeNeed});
          of.push_back(i);
        }
    }
    const auto held = tallySeeds(search.lab(), ends, seeds, search.options().jobs);
    search.counted(held);
    std::vector<bool> lost(drops.size(), false);
    for (size_t q = 0; q < ends.size(); ++q) lost[of[q]] = lost[of[q]] || !held[q].yes;
    for (size_t i = 0; i < drops.size(); ++i)
      if (lost[i]) {
        --halfSteps[i];
        open = true;
      }
  }
  v.windows.clear();
  for (int h : halfSteps) v.windows.push_back(widthOf(std::max(0, h)));
  for (size_t i = 0; i < drops.size(); ++i) {
    if (drops[i].wait <= 0) continue;
    v.timeWindows[i] = timeWindowOf(search, drops, i, seeds, edgeNeed);
    if (!v.timeWindows[i].timed() || v.timeWindows[i].to - v.timeWindows[i].from < HumanRule::kMinTimeWindow - 1e-3f)
      return v;
  }
  v.robust = v.score() >= RobustRule::kMinWindow;
  return v;
}

// Drop sequences of `k` balls that win on seed 1, the most promising first: for one ball every
// run of winning x on a fine grid; for more, a beam over the balls (let go at the middle delay)
// ranked by glasses broken. The last ball is let go at every delay of the rule: a run of x that
// wins at all of them but one is a time-free candidate; for one ball, a run that wins at three
// neighbouring delays or more is a timed one, x@t at the middle of them. Time-free come first.
std::vector<Drops> candidates(Search& search, int k) {
  struct Run {
    Drops drops;
    float width;
  };
  std::vector<Run> timeFree, timed;
  // Groups winning last drops of one prefix into runs of neighbours.
  auto collect = [&](std::vector<Run>& runs, const Drops& prefix, const std::vector<float>& xs,
                     const std::vector<bool>& won, float step, float wait) {
    for (size_t a = 0; a < xs.size();) {
      if (!won[a]) {
        ++a;
        continue;
      }
      size_t b = a;
      while (b + 1 < xs.size() && won[b + 1]) ++b;
      Drops d = prefix;
      d.push_back({round2((xs[a] + xs[b]) / 2), wait});
      runs.push_back({d, xs[b] - xs[a] + step});
      a = b + 1;
    }
  };
  const float step = k == 1 ? 0.05f : 0.1f;
  const std::vector<float> xs = search.grid(step);
  const std::vector<float> delays = HumanRule::delays();
  std::vector<Drops> beam{{}};
  const size_t beamWidth = k <= 2 ? 8 : 6;
  for (int depth = 1; depth <= k && !search.outOfTime(); ++depth) {
    if (depth == k) {
      // Every prefix and last x at every delay (the whole sequence let go at that delay).
      std::vector<AttemptSpec> specs;
      for (float delay : delays)
        for (const AttemptSpec& a : extended(beam, xs)) {
          AttemptSpec at = a;
          for (size_t j = 0; j < at.drops.size(); ++j) at.drops[j].wait = delay;
          specs.push_back(at);
        }
      auto outcomes = search.run(specs);
      const size_t perDelay = beam.size() * xs.size();
      auto won = [&](size_t d, size_t b, size_t j) {
        const AttemptOutcome& o = outcomes[d * perDelay + b * xs.size() + j];
        return o.won && o.ballsDropped == k;
      };
      for (size_t b = 0; b < beam.size(); ++b) {
        std::vector<bool> always;
        for (size_t j = 0; j < xs.size(); ++j) {
          size_t n = 0;
          for (size_t d = 0; d < delays.size(); ++d) n += won(d, b, j);
          always.push_back(n + 1 >= delays.size());
        }
        collect(timeFree, beam[b], xs, always, step, 0);
        if (k != 1) continue;
        for (size_t d = 1; d + 1 < delays.size(); ++d) {
          std::vector<bool> around;
          for (size_t j = 0; j < xs.size(); ++j)
            around.push_back(won(d - 1, b, j) && won(d, b, j) && won(d + 1, b, j) && !always[j]);
          collect(timed, beam[b], xs, around, step, delays[d]);
        }
      }
      break;
    }
    std::vector<AttemptSpec> specs = extended(beam, xs);
    auto outcomes = search.run(specs);
    // The next beam: most glasses broken, prefixes that have not won yet, spread apart.
    struct Scored {
      Drops drops;
      int broken;
    };
    std::vector<Scored> scored;
    for (size_t i = 0; i < specs.size(); ++i)
      if (!outcomes[i].won) {
        Drops d = specs[i].drops;
        for (Drop& each : d) each.wait = 0;  // time-free again
        scored.push_back({d, outcomes[i].broken});
      }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.broken > b.broken; });
    std::vector<Drops> next;
    for (float spacing : {0.35f, 0.0f})
      for (const Scored& s : scored) {
        if (next.size() >= beamWidth) break;
        bool near = false;
        for (const Drops& n : next) {
          float dist = 0;
          for (size_t j = 0; j < n.size(); ++j) dist = std::max(dist, std::fabs(n[j].x - s.drops[j].x));
          if (dist <= spacing) near = true;
        }
        if (!near) next.push_back(s.drops);
      }
    beam = next;
  }
  auto widest = [](const Run& a, const Run& b) { return a.width > b.width; };
  std::stable_sort(timeFree.begin(), timeFree.end(), widest);
  std::stable_sort(timed.begin(), timed.end(), widest);
  std::vector<Drops> out;
  for (const Run& r : timeFree) out.push_back(r.drops);
  // One timed candidate a place: the neighbouring delays of the same run of x add nothing.
  std::vector<Drops> kept;
  for (const Run& r : timed) {
    if (kept.size() >= 3) break;
    bool same = false;
    for (const Drops& k : kept) same = same || std::fabs(k.back().x - r.drops.back().x) < 0.2f;
    if (!same) kept.push_back(r.drops);
  }
  out.insert(out.end(), kept.begin(), kept.end());
  return out;
}

// "" when no glass breaks while no ball is dropped, on any of the seeds with either phone's
// wine; else what happened.
std::string selfBreakingGlass(Search& search, int seeds) {
  std::vector<AttemptSpec> specs;
  for (int memoryMB : {LevelLab::kRatedMemoryMB, LevelLab::kSmallPhoneMemoryMB})
    for (int s = 1; s <= seeds; ++s) specs.push_back(spec({}, uint64_t(s), memoryMB));
  auto outcomes = search.run(specs);
  for (size_t i = 0; i < outcomes.size(); ++i)
    if (outcomes[i].broken > 0)
      return "a glass breaks before any ball is dropped (seed " + std::to_string(i % size_t(seeds) + 1) +
             (i >= size_t(seeds) ? ", a small phone's wine)" : ")");
  return "";
}

// The share of uniformly random full drop sequences that win.
double winShareOf(Search& search, int samples) {
  int wins = 0;
  for (const AttemptOutcome& o : search.run(randomDropSequences(search.reach(), search.balls(), samples)))
    wins += o.won;
  return samples ? double(wins) / samples : 0;
}

using ojson = nlohmann::ordered_json;

ojson dropsJson(const std::vector<Drop>& drops) {
  ojson out = ojson::array();
  for (const Drop& d : drops)
    if (d.wait > 0)
      out.push_back(dropText(d));
    else
      out.push_back(std::round(double(d.x) * 100) / 100);
  return out;
}

// Keys in the order the generator's files have them (sorted), so that re-rating a level changes
// only what changed.
ojson ratingOf(const SolveReport& r) {
  ojson j;
  j["minBalls"] = r.minBalls;
  // The waits after the ball is ready that the rating was proven at (files without it were
  // rated with every ball let go at once).
  j["releaseDelays"] = ojson::array(
      {std::round(double(HumanRule::kFirstDelay) * 100) / 100, std::round(double(HumanRule::kLastDelay) * 100) / 100});
  j["seedsWon"] = r.seedsWon;
  if (std::any_of(r.timeWindows.begin(), r.timeWindows.end(), [](const TimeWindow& t) { return t.timed(); })) {
    ojson tw = ojson::array();
    for (const TimeWindow& t : r.timeWindows)
      tw.push_back(
          t.timed() ? ojson::array({std::round(double(t.from) * 1000) / 1000, std::round(double(t.to) * 1000) / 1000})
                    : ojson());
    j["timeWindows"] = tw;
  }
  j["winShare"] = std::round(r.winShare * 1000) / 1000;
  ojson w = ojson::array();
  for (float v : r.windows) w.push_back(std::max(0.0, std::round(double(v) * 100) / 100));
  j["windows"] = w;
  return j;
}

}  // namespace

std::vector<float> HumanRule::delays() {
  std::vector<float> out;
  for (int i = 0; kFirstDelay + float(i) * kDelayStep < kLastDelay - 1e-3f; ++i)
    out.push_back(round2(kFirstDelay + float(i) * kDelayStep));
  out.push_back(kLastDelay);
  return out;
}

std::vector<AttemptSpec> randomDropSequences(float reach, int balls, int samples) {
  std::mt19937_64 rng(12345);
  std::uniform_real_distribution<float> x(-reach, reach);
  std::vector<AttemptSpec> specs;
  for (int i = 0; i < samples; ++i) {
    AttemptSpec s;
    for (int b = 0; b < balls; ++b) s.drops.push_back({x(rng), 0});
    s.seed = uint64_t(1000 + i);
    specs.push_back(s);
  }
  return specs;
}

double winShare(LevelLab& lab, int samples, int jobs) {
  int wins = 0;
  for (const AttemptOutcome& o : lab.run(randomDropSequences(lab.reach(), lab.info().numberOfBall, samples), jobs))
    wins += o.won;
  return samples ? double(wins) / samples : 0;
}

std::vector<Drop> quickRobustWin(LevelLab& lab, int balls, int jobs) {
  SolveOptions options;
  options.jobs = jobs;
  options.budgetSeconds = 1e9;
  Search search(lab, options);
  const float step = RobustRule::kMinWindow * 0.9f;
  const std::vector<float> xs = search.grid(step);
  const float half = RobustRule::kMinWindow / 2;
  // Proves `drops` robust: the centre and each drop moved by half the narrowest window. The
  // centre has won on seed 1 already, on the grid.
  auto robust = [&](const Drops& drops) {
    if (!winsAtLeast(search, drops, RobustRule::kCentreWins, RobustRule::kSeeds, 2, 1)) return false;
    for (size_t i = 0; i < drops.size(); ++i)
      for (float side : {-half, half}) {
        Drops moved = drops;
        moved[i].x += side;
        if (!winsAtLeast(search, moved, RobustRule::kEdgeWins, RobustRule::kSeeds)) return false;
      }
    // And with a small phone's wine, as the solver proves it.
    return winsAtLeast(search, drops, RobustRule::kEdgeWins, RobustRule::kSeeds, 1, 0, LevelLab::kSmallPhoneMemoryMB);
  };
  std::vector<Drops> beam{{}};
  for (int depth = 1; depth <= balls; ++depth) {
    std::vector<AttemptSpec> specs = extended(beam, xs);
    auto outcomes = search.run(specs);
    std::vector<std::pair<int, size_t>> ranked;
    for (size_t i = 0; i < specs.size(); ++i) {
      if (outcomes[i].won && outcomes[i].ballsDropped == depth && depth == balls && robust(specs[i].drops))
        return specs[i].drops;
      if (!outcomes[i].won) ranked.push_back({outcomes[i].broken, i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    beam.clear();
    for (size_t r = 0; r < ranked.size() && beam.size() < 4; ++r) beam.push_back(specs[ranked[r].second].drops);
  }
  return {};
}

std::string SolveReport::ratingJson() const { return ratingOf(*this).dump(); }

std::string withRating(const std::string& levelJson, const SolveReport& report) {
  ojson doc = ojson::parse(levelJson);
  doc["levelControl"]["ballRequired"] = report.minBalls;
  if (!doc.contains("solution") || !doc["solution"].is_object()) doc["solution"] = ojson::object();
  doc["solution"]["drops"] = dropsJson(report.solution);
  doc["rating"] = ratingOf(report);
  return doc.dump(2) + "\n";
}

std::string SolveReport::json() const {
  ojson j;
  j["level"] = level;
  j["minBalls"] = minBalls;
  j["solution"] = dropsJson(solution);
  ojson rating = ratingOf(*this);
  j["windows"] = rating["windows"];
  if (rating.contains("timeWindows")) j["timeWindows"] = rating["timeWindows"];
  j["winShare"] = rating["winShare"];
  j["seedsWon"] = seedsWon;
  j["seeds"] = seeds;
  j["attempts"] = attempts;
  j["wallSeconds"] = std::round(wallSeconds * 10) / 10;
  j["robust"] = robust;
  if (outOfTime) j["outOfTime"] = true;
  if (!shortcut.empty()) j["shortcut"] = shortcut;
  if (!idleObjects.empty()) j["idleObjects"] = idleObjects;
  if (!problem.empty()) j["problem"] = problem;
  return j.dump();
}

SolveReport solveLevel(const std::string& levelJson, const std::string& fileName, const SolveOptions& options) {
  LevelLab lab(levelJson, fileName);
  Search search(lab, options);
  SolveReport report;
  report.level = lab.info().level;
  report.seeds = options.seeds;
  const int balls = lab.info().numberOfBall;
  // A glass that breaks with no ball (it stands too near an edge for its wine) makes every
  // rating a lie: the level is refused.
  report.problem = selfBreakingGlass(search, options.seeds);
  if (!report.problem.empty()) {
    report.attempts = search.attempts();
    report.wallSeconds = search.elapsed();
    return report;
  }
  for (int k = 1; k <= balls && !report.robust && !search.outOfTime(); ++k) {
    search.phase(std::to_string(k) + (k == 1 ? " ball: search" : " balls: search"));
    std::vector<Drops> found = candidates(search, k);
    Verdict best;
    int triedFree = 0, triedTimed = 0;
    for (const Drops& c : found) {
      const bool timed = std::any_of(c.begin(), c.end(), [](const Drop& d) { return d.wait > 0; });
      if ((timed ? triedTimed : triedFree)++ >= 3) continue;
      if (search.outOfTime()) break;
      search.phase(std::to_string(k) + (k == 1 ? " ball: proof" : " balls: proof"));
      Verdict v = verify(search, c, options.seeds);
      // The middle of a stretch of wins can lose on a few seeds, or at its window's ends, where a
      // point beside it holds: then the points a quarter and an eighth of the stretch to either
      // side, one drop at a time, and the widest of them that holds.
      if (!v.robust) {
        const Verdict middle = v;
        for (size_t i = 0; i < middle.drops.size(); ++i)
          for (float part : {0.25f, -0.25f, 0.125f, -0.125f}) {
            Drops moved = middle.drops;
            moved[i].x = round2(moved[i].x + part * middle.spans[i]);
            Verdict m = verify(search, moved, options.seeds, false);
            if (m.robust && (!v.robust || m.score() > v.score())) v = m;
          }
      }
      if (v.robust && (!best.robust || v.score() > best.score()))
        best = v;
      else if (!best.robust && v.seedsWon > best.seedsWon)
        best = v;
      if (best.robust) break;  // the candidates come widest first, time-free before timed
    }
    if (best.robust || (k == balls && !best.drops.empty())) {
      report.solution = best.drops;
      report.windows = best.windows;
      report.timeWindows = best.timeWindows;
      report.seedsWon = best.seedsWon;
      report.robust = best.robust;
      report.minBalls = best.robust ? k : 0;
    }
  }
  // Fewer balls must not win by chance either: no sequence of a ball fewer wins half the seeds.
  // Asked even when the budget is spent: a robust win is written only once it is answered.
  if (report.robust && report.minBalls > 1) {
    search.phase("a ball fewer");
    const OftenWon shortcut = oftenWonWith(lab, report.minBalls - 1, options.jobs);
    if (!shortcut.drops.empty()) {
      report.shortcut = shortcut.drops;
      report.problem = "won with a ball fewer on " + std::to_string(shortcut.wins) +
                       " of 20 seeds or more: " + shortcut.drops;
    }
  }
  // Every object earns its place: the winning balls use it, or losing tries meet it.
  if (report.robust) {
    search.phase("objects in play");
    report.idleObjects = idleObjects(objectUse(lab, levelJson, report.solution, options.jobs));
  }
  // A robust win is written with its share even when the proof took the budget: a file's share
  // of 0 would say the level is as hard as can be.
  if (!search.outOfTime() || report.robust) {
    search.phase("random drops");
    report.winShare = winShareOf(search, 200);
  }
  report.outOfTime = search.outOfTime();
  report.attempts = search.attempts();
  report.wallSeconds = search.elapsed();
  return report;
}

}  // namespace glassfall
