#include "generator/LevelArchive.h"

#include <algorithm>
#include <cmath>

namespace glassfall::gen {

int Rating::band() const { return std::clamp(int(difficulty), 0, 4); }

float Rating::narrowestWindow() const {
  float w = 10;
  for (float x : windows) w = std::min(w, x);
  return windows.empty() ? 0 : w;
}

double difficultyOf(const Rating& r, int glasses) {
  // How rarely a random drop is right, per ball (random sequences of several balls win rarely
  // however kind each drop is): 0 when any drop wins, 2.6 when none of the sampled ones did.
  double share = std::max(r.winShare, 0.0025);
  double rare = -std::log10(std::pow(share, 1.0 / std::max(1, r.minBalls)));
  double narrow = std::max(0.0, 1.2 - double(r.narrowestWindow())) / 0.9;  // 0 above 1.2 units
  double d = 1.3 * rare + 0.9 * narrow + 0.45 * (r.minBalls - 1) + 0.15 * std::max(0, glasses - 1);
  return std::clamp(d, 0.0, 5.0);
}

std::string CellKey::describe() const {
  return (touched.empty() ? std::string("-") : touched) + " x" + std::to_string(balls) + " band " +
         std::to_string(band);
}

CellKey LevelArchive::keyOf(const Rating& r) {
  CellKey k;
  for (const auto& kind : r.touchedKinds) {
    if (!isPieceKind(kind)) continue;  // glasses, shelves, walls and the ground are in every level
    k.touched += (k.touched.empty() ? "" : "+") + kind;
  }
  k.balls = r.minBalls;
  k.band = r.band();
  return k;
}

bool LevelArchive::offer(Candidate c) {
  CellKey k = keyOf(c.rating);
  auto it = cells_.find(k);
  if (it != cells_.end() && it->second.quality >= c.quality) return false;
  cells_[k] = std::move(c);
  return true;
}

std::vector<Candidate> LevelArchive::ranked(int band, int balls, const std::map<std::string, int>& used) const {
  auto fit = [&](const CellKey& key, const Candidate& c) {
    auto u = used.find(key.describe());
    return std::tuple{-std::abs(key.band - band), -std::abs(key.balls - balls), u == used.end() ? 0 : -u->second,
                      c.quality};
  };
  std::vector<std::pair<std::tuple<int, int, int, double>, const Candidate*>> order;
  for (const auto& [key, c] : cells_) order.push_back({fit(key, c), &c});
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Candidate> out;
  for (const auto& o : order) out.push_back(*o.second);
  return out;
}

}  // namespace glassfall::gen
