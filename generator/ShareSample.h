#pragma once
// The share of random drop sequences that win a level, measured as the solver's rating defines it
// (200 sequences of uniformly random x, one seed each). The solver leaves it out when its time
// runs out after it proved a win; the generator then measures it here, so no level file records
// a share that was never measured.
#include <string>

namespace glassfall::gen {

double sampleWinShare(const std::string& levelJson, const std::string& fileName, int jobs, int samples = 200);

}  // namespace glassfall::gen
