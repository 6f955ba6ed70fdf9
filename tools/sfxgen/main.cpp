// sfxgen: renders every sound of the game into WAV files.
//
//   sfxgen --out <folder>            writes <folder>/<Name>.wav for each sound
//   sfxgen --out <folder> --report   also prints each file's length and peak level
//   --expect <Name>...                fails unless these are exactly the sounds it makes (the
//                                     build lists its outputs and must not drift from the tool)
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <set>
#include <string>

#include "Sounds.h"
#include "Wav.h"

int main(int argc, char** argv) {
  std::filesystem::path out;
  bool report = false, expecting = false;
  std::set<std::string> expected;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
      expecting = false;
    } else if (std::strcmp(argv[i], "--report") == 0) {
      report = true;
      expecting = false;
    } else if (std::strcmp(argv[i], "--expect") == 0) {
      expecting = true;
    } else if (expecting) {
      expected.insert(argv[i]);
    } else {
      std::fprintf(stderr, "usage: sfxgen --out <folder> [--report] [--expect <Name>...]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: sfxgen --out <folder> [--report] [--expect <Name>...]\n");
    return 2;
  }
  const std::vector<sfx::SoundRecipe> sounds = sfx::allSounds();
  if (!expected.empty()) {
    std::set<std::string> made;
    for (const auto& s : sounds) made.insert(s.name);
    for (const auto& n : expected)
      if (!made.count(n))
        std::fprintf(stderr, "sfxgen: the build expects %s, which the tool does not make\n", n.c_str());
    for (const auto& n : made)
      if (!expected.count(n)) std::fprintf(stderr, "sfxgen: %s is made but not listed by the build\n", n.c_str());
    if (made != expected) return 1;
  }
  try {
    std::filesystem::create_directories(out);
    for (const sfx::SoundRecipe& recipe : sounds) {
      const sfx::Render r = recipe.render();
      const float peak = sfx::peakOf(r.samples);
      // A render that clips or came out silent is a broken recipe, not a sound to ship.
      if (!(peak > 1e-4f) || peak > 1.0f) {
        std::fprintf(stderr, "sfxgen: %s has a bad peak level %g\n", recipe.name.c_str(), peak);
        return 1;
      }
      sfx::writeWav(out / (recipe.name + ".wav"), r.channels, sfx::kRate, r.samples);
      if (report)
        std::printf("%-16s %6.3f s  %2d ch  peak %6.2f dBFS\n", recipe.name.c_str(),
                    static_cast<double>(r.samples.size()) / r.channels / sfx::kRate, r.channels, 20 * std::log10(peak));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
