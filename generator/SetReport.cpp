#include "generator/SetReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "generator/BallTracer.h"
#include "generator/GenerationRun.h"
#include "generator/LevelArchive.h"
#include "generator/VarietyCheck.h"

namespace glassfall::gen {

using nlohmann::json;

std::string SetReport::text() const {
  std::ostringstream out;
  out << levels << " levels.\n";
  out << "Same layout: " << sameLayouts.size() << " pair(s)";
  for (auto [a, b] : sameLayouts) out << " " << a << "=" << b;
  char buf[160];
  std::snprintf(buf, sizeof buf, ".\nNearer than %.2f (mirrored or shifted copies count as the same): %zu pair(s)",
                double(kNearCopyDistance), nearCopies.size());
  out << buf;
  for (const auto& n : nearCopies) out << " " << n.a << "~" << n.b;
  out << ".\nClosest pairs:";
  for (const auto& n : closest) {
    std::snprintf(buf, sizeof buf, " %d-%d %.3f", n.a, n.b, double(n.distance));
    out << buf;
  }
  std::snprintf(buf, sizeof buf,
                ".\nRecorded drops on %d other levels each: %.1f %% won on average, %.1f %% at worst; ", crossWinSample,
                meanCrossWin * 100, worstCrossWin * 100);
  out << buf << tooOpen.size() << " level(s) above 5 %";
  for (int l : tooOpen) out << " " << l;
  out << ".\nLevels holding each piece:";
  for (const auto& [kind, n] : levelsWithPiece) out << " " << kind << " " << n;
  std::snprintf(buf, sizeof buf, ".\nA ball to spare from chapter 3 on: %d of %d levels (%.0f %%).\n", withSpare,
                fromChapter3, fromChapter3 ? 100.0 * withSpare / fromChapter3 : 0.0);
  out << buf;
  return out.str();
}

bool SetReport::ok() const {
  bool pieces =
      std::all_of(levelsWithPiece.begin(), levelsWithPiece.end(), [](const auto& p) { return p.second >= 10; });
  return sameLayouts.empty() && nearCopies.empty() && tooOpen.empty() && pieces &&
         (fromChapter3 == 0 || withSpare * 10 >= fromChapter3 * 6);
}

SetReport checkSet(const std::filesystem::path& dir, BallTracer& tracer, int sample) {
  SetReport r;
  std::vector<std::pair<int, json>> files;
  for (int level = 1; level <= ChapterPlan::kLevels; ++level) {
    std::ifstream in(GenerationRun::levelPath(dir, level));
    if (!in) continue;
    json j = json::parse(in, nullptr, false);
    if (!j.is_discarded()) files.push_back({level, j});
  }
  r.levels = int(files.size());
  std::vector<Layout> layouts;
  for (const auto& [level, f] : files) layouts.push_back(Layout::of(f));
  for (size_t a = 0; a < files.size(); ++a)
    for (size_t b = a + 1; b < files.size(); ++b)
      if (sameLayout(layouts[a], layouts[b])) r.sameLayouts.push_back({files[a].first, files[b].first});
  for (const LayoutPair& p : closestPairs(layouts, layouts.size())) {
    SetReport::Near n{files[p.a].first, files[p.b].first, p.distance};
    if (r.closest.size() < 10) r.closest.push_back(n);
    if (p.distance < kNearCopyDistance)
      r.nearCopies.push_back(n);
    else if (r.closest.size() >= 10)
      break;
  }

  std::mt19937_64 rng(99);
  r.crossWinSample = std::min(sample, std::max(0, int(files.size()) - 1));
  double total = 0;
  for (size_t a = 0; a < files.size(); ++a) {
    const json& f = files[a].second;
    std::vector<DraftDrop> drops;
    for (const auto& d : f["solution"]["drops"]) drops.push_back(dropFromJson(d));
    std::vector<size_t> others;
    for (size_t b = 0; b < files.size(); ++b)
      if (b != a) others.push_back(b);
    std::shuffle(others.begin(), others.end(), rng);
    others.resize(size_t(r.crossWinSample));
    int won = 0;
    for (size_t b : others) won += tracer.run(files[b].second, drops).won;
    double share = r.crossWinSample ? double(won) / r.crossWinSample : 0;
    total += share;
    r.worstCrossWin = std::max(r.worstCrossWin, share);
    if (share > 0.05 + 1e-9) r.tooOpen.push_back(files[a].first);

    std::set<std::string> kinds;
    for (const auto& o : f["objects"])
      if (std::string k = kindOfName(o.value("name", "")); isPieceKind(k)) kinds.insert(k);
    for (const auto& k : kinds) ++r.levelsWithPiece[k];
    if (files[a].first > 40) {
      ++r.fromChapter3;
      const json& lc = f["levelControl"];
      r.withSpare += lc.value("numberOfBall", 0) > lc.value("ballRequired", 0);
    }
  }
  r.meanCrossWin = files.empty() ? 0 : total / double(files.size());
  return r;
}

}  // namespace glassfall::gen
