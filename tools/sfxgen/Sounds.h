#pragma once
// The game's sounds, each a recipe over the Dsp building blocks. A recipe is a pure function: the
// same call renders the same samples on every machine.
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace sfx {

// A rendered sound: interleaved samples at kRate.
struct Render {
  int channels = 1;
  std::vector<float> samples;
};

struct SoundRecipe {
  std::string name;  // file name without ".wav"
  std::function<Render()> render;
};

// Every file the game loads, in the order they are written.
std::vector<SoundRecipe> allSounds();

// Impacts: things hitting things.
Mono buttonClick();
Mono ballOnPlatform();
Mono ballOnBall();
Mono ballOnGlass(int variant);  // 1..3
Mono glassBreak(int variant);   // 1..3
Mono wheelTick();
Mono ropeBreak();
Mono bouncePad();

// Rewards: chimes and jingles.
Mono star();
Mono badge();
Mono confetti();
Mono coin();
Mono wheelPrize();

// Loops: the last sample runs straight into the first.
Mono scratchLoop();
Mono ambienceLoop();
Render musicLoop();  // stereo

// Renders `seconds` of a loop through `renderLong` (which must fill a buffer of the requested
// length, with material that repeats every `seconds`) and crossfades its tail over the head so
// filters and noise join without a seam.
Mono seamless(double seconds, double crossfade, const std::function<Mono(int samples)>& renderLong);

}  // namespace sfx
