// Fuzz target: the progress file parser. Whatever the bytes, reading gives progress or a reason,
// it keeps no more entries than there are levels, every value it keeps is in range, and what it
// keeps is written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/GameFacts.h"
#include "core/LevelProgress.h"

using glassfall::LevelProgress;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LevelProgress::ReadResult r = LevelProgress::read(text);
  if (!r.data) {
    if (r.why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // No more entries than levels, whatever the names say: the read costs at most the game's levels.
  if (r.data->Level_Info.size() > static_cast<size_t>(glassfall::kLevelCount)) std::abort();
  for (const auto& e : r.data->Level_Info)
    if (e.Level_Progress_Status < 0 || e.Level_Progress_Status > 1 || e.Level_Star_Number < 0 ||
        e.Level_Star_Number > 3)
      std::abort();
  const LevelProgress::ReadResult again = LevelProgress::read(LevelProgress::serialise(*r.data));
  // Names that are not valid UTF-8 are written with replacement characters, so only the values
  // are compared.
  if (!again.data || again.salvaged || !again.corrections.empty() ||
      again.data->Level_Info.size() != r.data->Level_Info.size())
    std::abort();
  for (size_t i = 0; i < r.data->Level_Info.size(); ++i)
    if (again.data->Level_Info[i].Level_Progress_Status != r.data->Level_Info[i].Level_Progress_Status ||
        again.data->Level_Info[i].Level_Star_Number != r.data->Level_Info[i].Level_Star_Number)
      std::abort();
  return 0;
}
