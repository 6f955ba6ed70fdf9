#include "generator/IntendedProver.h"

namespace glassfall::gen {

bool IntendedProver::wins(const nlohmann::json& file, const std::vector<DraftDrop>& drops) {
  return tracer_.run(file, drops).won;
}

Rating IntendedProver::rate(const nlohmann::json& file, double) {
  Rating r;
  std::vector<DraftDrop> drops;
  if (file.contains("solution"))
    for (const auto& d : file["solution"]["drops"]) drops.push_back(dropFromJson(d));
  if (drops.empty()) return r;
  TraceResult t = tracer_.run(file, drops);
  if (!t.won) return r;
  r.minBalls = int(drops.size());
  r.solution = drops;
  r.touchedKinds = t.touchedKinds();
  r.robust = true;
  for (size_t i = 0; i < drops.size(); ++i) {
    float w = 0.6f;
    for (float shift : {-0.15f, 0.15f}) {
      auto moved = drops;
      moved[i].x += shift;
      if (!tracer_.run(file, moved).won) w = 0;
    }
    r.robust = r.robust && w > 0;
    r.windows.push_back(w);
  }
  r.winShare = 0.1;
  r.seedsWon = 20;
  return r;
}

}  // namespace glassfall::gen
