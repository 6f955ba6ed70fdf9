#include "generator/ShareSample.h"

#include "solver/LevelLab.h"
#include "solver/Solver.h"

namespace glassfall::gen {

double sampleWinShare(const std::string& levelJson, const std::string& fileName, int jobs, int samples) {
  LevelLab lab(levelJson, fileName);
  return winShare(lab, samples, jobs);
}

}  // namespace glassfall::gen
