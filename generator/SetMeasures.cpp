/*
 * Plays every readable level of a directory and condenses the results into one markdown table row
 * per chapter. Measuring reads the files in the parent process and deals them out to workers, each
 * with a tracer of its own. A worker replays the recorded solution and one repeatable random try,
 * and sends its measures back as JSON text, since a process shares no memory with its parent. The
 * parent merges and sorts them; the chapter summary then groups them by level number, and the
 * markdown step prints that summary plus the random-try tally.
 */
#include "generator/SetMeasures.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "generator/BallTracer.h"
#include "generator/ChapterPlan.h"
#include "generator/GenerationRun.h"
#include "generator/PieceKinds.h"
#include "generator/PieceKit.h"
#include "solver/ForkEach.h"
#include "solver/Solver.h"

namespace glassfall::gen {

using nlohmann::json;

namespace {

// Long enough for a slow chain (a crate sliding, a rope's glass falling) after the last drop.
constexpr double kFollowSeconds = 10;
// Where the play area's upper and lower parts begin: a level reaching above the one and below the
// other uses the whole screen (the waiting ball is at 3.6, the ground's top at -4.1).
constexpr float kHighY = 0.5f, kLowY = -1.0f;

std::string fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// Takes a share from 0 to 1, not a percentage: 0.256 becomes "26 %".
std::string percent(double share) { return fixed(share * 100, 0) + " %"; }

// Carries a measure from a worker to the parent. A field left out here or in fromJson raises no
// error: it arrives in the parent with its default value.
json toJson(const LevelMeasure& m) {
  return {{"level", m.level},
          {"rated", m.rated},
          {"winShare", m.winShare},
          {"ballRequired", m.ballRequired},
          {"numberOfBall", m.numberOfBall},
          {"glasses", m.glasses},
          {"chain", m.chain},
          {"solutionWon", m.solutionWon},
          {"randomTryWon", m.randomTryWon},
          {"randomTryMetPiece", m.randomTryMetPiece},
          {"wholeScreen", m.wholeScreen},
          {"laterUsesEarlier", m.laterUsesEarlier},
          {"randomTryEndedOnDecoy", m.randomTryEndedOnDecoy},
          {"paths", m.paths},
          {"title", m.title}};
}

// Reads back what toJson wrote, so the key names must match it exactly. An absent key falls back
// to its default.
LevelMeasure fromJson(const json& j) {
  LevelMeasure m;
  m.level = j.value("level", 0);
  m.rated = j.value("rated", false);
  m.winShare = j.value("winShare", 0.0);
  m.ballRequired = j.value("ballRequired", 0);
  m.numberOfBall = j.value("numberOfBall", 0);
  m.glasses = j.value("glasses", 0);
  m.chain = j.value("chain", false);
  m.solutionWon = j.value("solutionWon", false);
  m.randomTryWon = j.value("randomTryWon", false);
  m.randomTryMetPiece = j.value("randomTryMetPiece", false);
  m.wholeScreen = j.value("wholeScreen", false);
  m.laterUsesEarlier = j.value("laterUsesEarlier", false);
  m.randomTryEndedOnDecoy = j.value("randomTryEndedOnDecoy", false);
  if (j.contains("paths")) m.paths = j["paths"].get<decltype(m.paths)>();
  m.title = j.value("title", "");
  return m;
}

// Plays the solution first, because the chain, the paths, the dependence between balls and the
// decoy test all build on that run. Missing keys in the level file take defaults, so a file
// without a solution is still measured, with no drops.
LevelMeasure measureOne(BallTracer& tracer, int level, const json& file) {
  LevelMeasure m;
  m.level = level;
  m.title = file.value("title", "");
  const json& lc = file.value("levelControl", json::object());
  m.ballRequired = lc.value("ballRequired", 1);
  m.numberOfBall = lc.value("numberOfBall", 1);
  for (const auto& o : file.value("objects", json::array())) m.glasses += o.value("prefab", "") == "WineGlass";
  if (file.contains("rating")) {
    m.rated = true;
    m.winShare = file["rating"].value("winShare", 0.0);
  }
  m.wholeScreen = SetMeasures::usesWholeScreen(file);
  // Played as a person lets go of a drop that does not wait for a moment: a while after the ball is ready.
  auto asPlayed = [](DraftDrop d) {
    // A recorded wait above zero is part of the solution's timing and stays as it is; only zero or
    // less is replaced.
    if (d.wait <= 0) d.wait = HumanRule::kMiddleDelay;
    return d;
  };
  std::vector<DraftDrop> drops;
  for (const auto& d : file.value("solution", json::object()).value("drops", json::array()))
    drops.push_back(asPlayed(dropFromJson(d)));
  TraceResult solved = tracer.run(file, drops, kFollowSeconds, 1);
  m.solutionWon = solved.won;
  m.chain = solved.won && solved.brokeThroughAChain();
  for (const BallTrace& b : solved.balls) {
    auto& path = m.paths.emplace_back();
    // The next time worth keeping counts from the last kept sample, not from a fixed grid: samples
    // at 0, 0.06, 0.12 and 0.2 s keep 0 and 0.12, and the next must be at 0.22 or later. Rounding
    // to hundredths shortens the JSON the worker sends.
    float next = 0;
    for (const BallSample& p : b.path)
      if (p.t >= next) {
        path.push_back({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
        next = p.t + 0.1f;
      }
  }
  // Replays only part of the drops and collects the glasses broken by name, so the sets of
  // different runs can be compared.
  auto brokenBy = [&](const std::vector<DraftDrop>& some) {
    std::set<std::string> names;
    for (const auto& g : tracer.run(file, some, kFollowSeconds, 1).brokenGlasses) names.insert(g.name);
    return names;
  };
  // With a single drop there is nothing to split, and a lost solution gives no full set of broken
  // glasses to compare with.
  if (solved.won && drops.size() >= 2) {
    std::set<std::string> all;
    for (const auto& g : solved.brokenGlasses) all.insert(g.name);
    // Tries every cut between earlier and later drops until one shows a dependence. Three drops
    // give 1|2,3 and then 1,2|3. Each cut costs two more traced runs, hence the early stop.
    for (size_t k = 1; k < drops.size() && !m.laterUsesEarlier; ++k) {
      const std::vector<DraftDrop> earlier(drops.begin(), drops.begin() + long(k)),
          later(drops.begin() + long(k), drops.end());
      m.laterUsesEarlier = SetMeasures::laterUsesEarlier(all, brokenBy(earlier), brokenBy(later));
    }
  }
  std::vector<DraftDrop> random;
  for (float x : SetMeasures::randomTry(level, m.numberOfBall)) random.push_back(asPlayed({x, 0}));
  TraceResult tried = tracer.run(file, random, kFollowSeconds, 1);
  m.randomTryWon = tried.won;
  for (const BallTrace& b : tried.balls)
    for (const Touch& t : b.touches) {
      const std::string kind = kindOfName(t.name);
      // Anything but ground, wall or ball counts here, a wider test than endedOnDecoy, which
      // accepts piece kinds only.
      m.randomTryMetPiece = m.randomTryMetPiece || (kind != "Ground" && kind != "Wall" && kind != "Ball");
    }
  m.randomTryEndedOnDecoy = !tried.won && SetMeasures::endedOnDecoy(tried, solved);
  return m;
}

// Works on its own copy, since it has to sort. 0.1, 0.2, 0.4, 0.6 gives 0.3, the mean of the
// middle two. An empty list gives 0, so a chapter without rated levels shows 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

// Draws the balls in order from one generator, so giving a level another ball adds a drop without
// moving the earlier ones. Changing the seed formula changes the random-try figures of the whole
// set.
std::vector<float> SetMeasures::randomTry(int level, int balls) {
  std::mt19937_64 rng(1000003ull + uint64_t(level));
  std::uniform_real_distribution<float> x(-kDropLimit, kDropLimit);
  std::vector<float> drops;
  for (int b = 0; b < balls; ++b) drops.push_back(x(rng));
  return drops;
}

bool SetMeasures::usesWholeScreen(const json& file) {
  bool high = false, low = false;
  for (const auto& o : file.value("objects", json::array())) {
    const std::string kind = kindOfName(o.value("name", ""));
    if (kind == "Ball" || kind == "Ground" || !o.contains("position") || !o["position"].is_array()) continue;
    const float y = o["position"][1].get<float>();
    high = high || y >= kHighY;
    low = low || y <= kLowY;
  }
  return high && low;
}

// Levels whose file is absent or does not parse are skipped, so the result can be shorter than the
// plan. A worker that fails ends the whole measurement with an exception.
std::vector<LevelMeasure> SetMeasures::measure(const std::filesystem::path& dir, int jobs, bool progress) {
  std::vector<std::pair<int, json>> files;
  for (int level = 1; level <= ChapterPlan::kLevels; ++level) {
    std::ifstream in(GenerationRun::levelPath(dir, level));
    if (!in) continue;
    json j = json::parse(in, nullptr, false);
    if (!j.is_discarded()) files.push_back({level, std::move(j)});
  }
  // Each process takes every jobs-th level: one game booted a process, and the heavy chapters spread.
  const size_t parts = size_t(std::max(1, jobs));
  // Parts go by index in the loaded list, not by level number: with 4 jobs, part 1 takes indexes
  // 1, 5, 9 and so on. Zero or negative jobs become one part.
  std::vector<LevelMeasure> out;
  size_t done = 0;
  const bool bar = progress && ::isatty(STDERR_FILENO);
  forkEach(
      parts, int(parts),
      [&](size_t part) {
        // Created inside the worker's function so that the parent never starts the engine before
        // it forks.
        BallTracer tracer;
        json list = json::array();
        for (size_t i = part; i < files.size(); i += parts)
          list.push_back(toJson(measureOne(tracer, files[i].first, files[i].second)));
        return list.dump();
      },
      [&](size_t part, const std::string& text, int) {
        // An empty array is a valid answer, given when there are more parts than files; only text
        // that is no JSON array counts as a failed worker.
        json list = json::parse(text, nullptr, false);
        if (list.is_discarded() || !list.is_array())
          throw std::runtime_error("measuring levels: worker " + std::to_string(part) + " came back with nothing");
        for (const auto& j : list) out.push_back(fromJson(j));
        ++done;
        if (bar) std::fprintf(stderr, "\rmeasuring levels: %zu of %zu parts", done, parts);
      });
  if (bar) std::fprintf(stderr, "\n");
  // The parts interleave the levels, so the merged list is out of order until here.
  std::sort(out.begin(), out.end(), [](const LevelMeasure& a, const LevelMeasure& b) { return a.level < b.level; });
  return out;
}

// Looks for a glass that falls only when both groups play. With A and B broken in all, A by the
// earlier drops and nothing by the later ones alone, B proves the dependence; if the later drops
// alone break B, it does not.
bool SetMeasures::laterUsesEarlier(const std::set<std::string>& all, const std::set<std::string>& byEarlier,
                                   const std::set<std::string>& byLaterAlone) {
  for (const std::string& g : all)
    if (!byEarlier.count(g) && !byLaterAlone.count(g)) return true;
  return false;
}

bool SetMeasures::endedOnDecoy(const TraceResult& tried, const TraceResult& solved) {
  std::set<std::string> used;
  for (const BallTrace& b : solved.balls)
    for (const Touch& t : b.touches) used.insert(t.name);
  std::string last;
  // Starts below any real time, so the first piece touched is always taken.
  float lastAt = -1;
  for (const BallTrace& b : tried.balls)
    for (const Touch& t : b.touches)
      if (isPieceKind(kindOfName(t.name)) && b.releasedAt + t.t >= lastAt) {
        // Touch times count from their own ball's release, so they are put on a common clock. A
        // ball released at 0 that touches at 5 is later than one released at 3 that touches after
        // 1.5, at 4.5.
        lastAt = b.releasedAt + t.t;
        last = t.name;
      }
  return !last.empty() && !used.count(last);
}

// Counts are gathered as whole numbers and divided at the end. Both loss columns count only lost
// random tries, so they never exceed randomTryLosses.
std::vector<ChapterSummary> SetMeasures::chapters(const std::vector<LevelMeasure>& levels) {
  std::vector<ChapterSummary> out;
  for (int c = 0; c < ChapterPlan::kChapters; ++c) {
    ChapterSummary s;
    s.first = c * ChapterPlan::kPerChapter + 1;
    s.last = s.first + ChapterPlan::kPerChapter - 1;
    std::vector<double> shares;
    int two = 0, chain = 0, whole = 0, glasses = 0, later = 0;
    for (const auto& m : levels) {
      if (m.level < s.first || m.level > s.last) continue;
      ++s.levels;
      if (m.rated) shares.push_back(m.winShare);
      two += m.ballRequired >= 2;
      chain += m.chain;
      whole += m.wholeScreen;
      glasses += m.glasses;
      s.randomTryWins += m.randomTryWon;
      s.randomTryLosses += !m.randomTryWon;
      s.lossesOnAPiece += !m.randomTryWon && m.randomTryMetPiece;
      s.lossesOnADecoy += !m.randomTryWon && m.randomTryEndedOnDecoy;
      later += m.laterUsesEarlier;
    }
    // Leaves an empty chapter out of the table and keeps the divisions below from dividing by
    // zero.
    if (s.levels == 0) continue;
    s.medianWinShare = median(shares);
    s.twoBallShare = double(two) / s.levels;
    s.chainShare = double(chain) / s.levels;
    s.laterUsesEarlierShare = double(later) / s.levels;
    s.wholeScreenShare = double(whole) / s.levels;
    s.glassesPerLevel = double(glasses) / s.levels;
    out.push_back(s);
  }
  return out;
}

std::string SetMeasures::markdown(const std::vector<LevelMeasure>& levels) {
  std::ostringstream out;
  out << "| levels | median `winShare` | need 2+ balls | a later ball uses the earlier | won through a chain | glasses a level | whole screen | random try wins | losing tries that met a piece | ended on a decoy |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& s : chapters(levels))
    out << "| " << s.first << "-" << s.last << " | " << fixed(s.medianWinShare, 3) << " | " << percent(s.twoBallShare)
        << " | " << percent(s.laterUsesEarlierShare) << " | " << percent(s.chainShare) << " | "
        << fixed(s.glassesPerLevel, 2) << " | " << percent(s.wholeScreenShare) << " | " << s.randomTryWins << " of "
        << s.levels << " | " << s.lossesOnAPiece << " of " << s.randomTryLosses << " | " << s.lossesOnADecoy << " of "
        << s.randomTryLosses << " |\n";
  // One random try a level, after the first chapter (which teaches the drop and is open on purpose).
  int tried = 0, won = 0;
  // Per hundred levels: tries first, wins second.
  std::vector<std::pair<int, int>> hundreds(4);
  int lost = 0;
  for (const auto& m : levels) {
    // Counted before the skip below, so lost solutions of the first twenty levels are reported
    // too.
    lost += !m.solutionWon;
    if (m.level <= 20) continue;
    ++tried;
    won += m.randomTryWon;
    // Subtracting 1 keeps level 100 in the first group and puts 101 in the second; anything past
    // 400 would stay in the last.
    auto& h = hundreds[size_t(std::min(3, (m.level - 1) / 100))];
    ++h.first;
    h.second += m.randomTryWon;
  }
  out << "\nOne random try a level (every ball at a random x, seed 1) wins " << won << " of " << tried << " levels 21-"
      << ChapterPlan::kLevels << " (" << percent(tried ? double(won) / tried : 0) << "): ";
  for (size_t h = 0; h < hundreds.size(); ++h)
    out << (h ? ", " : "") << hundreds[h].second << " of " << hundreds[h].first << " in " << (h == 0 ? 21 : 100 * h + 1)
        << "-" << 100 * (h + 1);
  out << ".";
  if (lost > 0)
    out << " " << lost << " recorded solution(s) did not win the traced play, so their chain is not counted.";
  out << "\n";
  return out.str();
}

}  // namespace glassfall::gen
