#include "Sounds.h"

namespace sfx {

namespace {

SoundRecipe mono(std::string name, std::function<Mono()> fn) {
  return {std::move(name), [fn] { return Render{1, fn()}; }};
}

}  // namespace

// File names are the names the game plays them by: the effect names of the audio manager, with
// "_<n>" for the variants it picks from at random.
std::vector<SoundRecipe> allSounds() {
  std::vector<SoundRecipe> s;
  s.push_back(mono("ButtonSFX", buttonClick));
  s.push_back(mono("BallPlatfromSFX", ballOnPlatform));
  s.push_back(mono("BallBallSFX", ballOnBall));
  for (int v = 1; v <= 3; ++v) s.push_back(mono("BallHitGlass_" + std::to_string(v), [v] { return ballOnGlass(v); }));
  for (int v = 1; v <= 3; ++v) s.push_back(mono("GlassBreak_" + std::to_string(v), [v] { return glassBreak(v); }));
  s.push_back(mono("starSFX", star));
  s.push_back(mono("BadgeSFX", badge));
  s.push_back(mono("ConfettiSFX", confetti));
  s.push_back(mono("Coin", coin));
  s.push_back(mono("SpinWheel", wheelTick));
  s.push_back(mono("SpinWheelPrize", wheelPrize));
  s.push_back(mono("RopeBreak", ropeBreak));
  s.push_back(mono("Spring", bouncePad));
  s.push_back(mono("ScratchLoop", scratchLoop));
  s.push_back(mono("Ambience", ambienceLoop));
  s.push_back({"BGMusic", musicLoop});
  return s;
}

}  // namespace sfx
